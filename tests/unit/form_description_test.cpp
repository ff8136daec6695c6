#include "platform/win32/form_description.h"

#include "runtime/exceptions.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(description.components[0].Text("Text"), "say \"2\" \\ ");
  EXPECT_EQ(description.components[1].class_name, "TButton");
  EXPECT_EQ(description.components[1].Text("Caption"), "Старт");
}

TEST(ParseFormDescription, RefusesWhatIsNoFormDescription) {
  for (const char* text : {"", "# only a comment\n", "  Left 1\n", "Form1 TForm1\n", "Form1: TForm1\n  Left\n",
                           "Form1: TForm1\n  Left 1\n  Left 2\n", "Form1: TForm1\n  Caption \"a\\b\"\n"})
    EXPECT_THROW(ParseFormDescription(text), EConvertError) << text;
}

TEST(FormObject, MissingAndNonNumericPropertiesThrow) {
  const FormDescription description = ParseFormDescription("Form1: TForm1\n  Left x\n");
  EXPECT_THROW(description.form.Text("Top"), EResNotFound);
  EXPECT_THROW(description.form.Integer("Left"), EConvertError);
}
