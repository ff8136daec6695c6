// Reading form descriptions, and the faults a reader refuses.
#include "runtime/form_description.h"

#include "runtime/exceptions.h"

#include <gtest/gtest.h>

// An unindented line opens an object and the indented lines after it set its properties; the first
// object is the form, the rest are its components. Comments and blank lines are skipped, and both
// tabs and CRLF line ends are accepted.
TEST(ParseFormDescription, ReadsTheFormAndItsComponentsInOrder) {
  const FormDescription description = ParseFormDescription(
      "# a comment\n"
      "Form1: TForm1\n"
      "  Left 275\n"
      "  Caption \"Form1\"\n"
      "\n"
      "Edit1: TEdit\r\n"
      "  Text \"say \\\"2\\\" \\\\ \"\r\n"
      "Button1: TButton\n"
      "\tCaption \"Старт\"\n");
  EXPECT_EQ(description.form.name, "Form1");
  EXPECT_EQ(description.form.class_name, "TForm1");
  EXPECT_EQ(description.form.Integer("Left"), 275);
  EXPECT_EQ(description.form.Text("Caption"), "Form1");
  ASSERT_EQ(description.components.size(), 2u);
  EXPECT_EQ(description.components[0].name, "Edit1");
  // The escapes for the quote and the backslash are undone, and the space before the closing quote
  // belongs to the value.
  EXPECT_EQ(description.components[0].Text("Text"), "say \"2\" \\ ");
  EXPECT_EQ(description.components[1].class_name, "TButton");
  EXPECT_EQ(description.components[1].Text("Caption"), "Старт");
}

TEST(ParseFormDescription, RefusesWhatIsNoFormDescription) {
  // In turn: nothing at all, no object, a property before any object, a header without its colon,
  // a property without a value, a property given twice, and an escape other than those for the
  // quote and the backslash.
  for (const char* text : {"", "# only a comment\n", "  Left 1\n", "Form1 TForm1\n", "Form1: TForm1\n  Left\n",
                           "Form1: TForm1\n  Left 1\n  Left 2\n", "Form1: TForm1\n  Caption \"a\\b\"\n"})
    EXPECT_THROW(ParseFormDescription(text), EConvertError) << text;
}

TEST(FormObject, MissingAndNonNumericPropertiesThrow) {
  const FormDescription description = ParseFormDescription("Form1: TForm1\n  Left x\n");
  // A missing property and an unreadable value throw different types, so a caller can tell them
  // apart.
  EXPECT_THROW(description.form.Text("Top"), EResNotFound);
  EXPECT_THROW(description.form.Integer("Left"), EConvertError);
}

TEST(FormObject, APropertyNoReaderAskedForIsAnErrorNamingItAndItsObject) {
  const FormDescription description = ParseFormDescription("Form1: TForm1\nButton1: TButton\n  Caption \"x\"\n  OnClik Go\n");
  const FormObject& button = description.components[0];
  // Reading marks the property as read even though the object is const; the later check depends on
  // these marks, so OnClik is the one left over.
  button.Text("Caption");
  try {
    button.CheckEveryPropertyRead();
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "Button1 (TButton) has no property OnClik");
  }
  button.Text("OnClik");
  EXPECT_NO_THROW(button.CheckEveryPropertyRead());
  // The form has no properties here, so there is nothing left unread.
  EXPECT_NO_THROW(description.form.CheckEveryPropertyRead());
}

TEST(FormObject, APropertyAcceptedCountsAsReadAndMustBeThere) {
  const FormDescription description = ParseFormDescription("Form1: TForm1\n  Left 275\n  Language ru\n");
  const FormObject& form = description.form;
  form.Accept("Left");
  form.AcceptIfPresent("Language");
  form.AcceptIfPresent("Top");  // left out: nothing to accept
  EXPECT_NO_THROW(form.CheckEveryPropertyRead());
  EXPECT_THROW(form.Accept("Top"), EResNotFound);
}

TEST(FormObject, SettingsTakeOnlyTheValuesTheProgramKnows) {
  const FormDescription description =
      ParseFormDescription("Form1: TForm1\n  BorderStyle bsSizeable\n  Enabled True\n  Wrap false\n");
  const FormObject& form = description.form;
  // A refused value leaves the object usable: the next call reads the same property with a wider
  // list.
  EXPECT_THROW(form.OneOf("BorderStyle", {"bsNone"}), EReadError);
  EXPECT_EQ(form.OneOf("BorderStyle", {"bsNone", "bsSizeable"}), "bsSizeable");
  EXPECT_TRUE(form.Boolean("Enabled"));
  EXPECT_THROW(form.Boolean("Wrap"), EReadError);  // truth values are spelt True and False
}
