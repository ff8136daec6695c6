// Forms made from their descriptions: every property is read or refused,
// the tab order is the description's, and Close hides the form at once.
#include "platform/edit.h"
#include "platform/bit_btn.h"
#include "platform/button.h"
#include "runtime/exceptions.h"
#include "test_form.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Edit1 stands last, so a property line appended to this text belongs to it, which the OnClik and
// OnChange cases below count on.
const std::string Controls =
    "Button1: TButton\n  Left 60\n  Top 0\n  Width 40\n  Height 25\n  TabOrder 1\n  Caption \"Go\"\n"
    "Edit1: TEdit\n  Left 0\n  Top 0\n  Width 57\n  Height 21\n  TabOrder 0\n  Text \"2\"\n";

// Gives the message of the Exception that loading throws, or an empty string when the description
// loads; an exception of another type passes through and fails the test. The form ends with this
// call, so the control pointers stay local.
std::string LoadError(const std::string& description, std::map<std::string, TestForm::Handler> handlers = {}) {
  TestForm form;
  TEdit* edit = nullptr;
  TButton* button = nullptr;
  try {
    form.LoadText(description, {TestForm::Component("Edit1", edit), TestForm::Component("Button1", button)},
                  handlers);
  } catch (const Exception& e) {
    return e.Message();
  }
  return "";
}

TEST(FormFromDescription, ACompleteDescriptionLoads) {
  EXPECT_EQ(LoadError("Form1: TTestForm\n" + FormSettings(200, 100) + Controls), "");
}

TEST(FormFromDescription, RefusesWhatItDoesNotRead) {
  const std::string form = "Form1: TTestForm\n" + FormSettings(200, 100);
  // No handlers are registered for these cases, so "OnClick Missing" fails at the handler's name,
  // while "OnClik Go" is expected to fail at the property's name, with no word about Go.
  const std::pair<std::string, std::string> cases[] = {
      {form + "  OnCreat FormCreate\n" + Controls, "Form1 (TTestForm) has no property OnCreat"},
      {form + Controls + "  OnClik Go\n", "Edit1 (TEdit) has no property OnClik"},
      {"Form1: TTestForm\n" + FormSettings(200, 100).replace(FormSettings(200, 100).find("bsNone"), 6, "bsSizeable") +
           Controls,
       "Form1.BorderStyle: value bsSizeable is not one this program takes"},
      {form + Controls + "  OnChange Go\n", "Edit1 (TEdit) has no property OnChange"},
      {form + "Button1: TButton\n  Left 0\n  Top 0\n  Width 9\n  Height 9\n  TabOrder 0\n  Caption \"x\"\n"
              "  OnClick Missing\n",
       "Button1.OnClick: no handler Missing"},
  };
  for (const auto& [description, error] : cases) EXPECT_EQ(LoadError(description), error) << description;
}

// A glyph strip described as of no image (or three) is refused before the
// bitmap is cut, with the message every layer gives; the strip's width is
// never divided by it.
TEST(FormFromDescription, RefusesAGlyphCountOutOfItsRange) {
  for (const char* count : {"0", "3", "-1"}) {
    TestForm form;
    TBitBtn* close = nullptr;
    const std::string description = "Form1: TTestForm\n" + FormSettings(200, 100) +
                                    "BitBtn1: TBitBtn\n  Left 0\n  Top 0\n  Width 25\n  Height 25\n  TabOrder 0\n"
                                    "  Glyph CLOSEGLYPH\n  NumGlyphs " + count + "\n";
    std::string error;
    try {
      form.LoadText(description, {TestForm::Component("BitBtn1", close)});
    } catch (const Exception& e) {
      error = e.Message();
    }
    EXPECT_EQ(error, std::string("BitBtn1.NumGlyphs: value ") + count + " is not one this program takes");
  }
}

TEST(FormFromDescription, TabGoesThroughTheControlsInTheirTabOrder) {
  TestForm form;
  TEdit* edit = nullptr;
  TButton* button = nullptr;
  form.LoadText("Form1: TTestForm\n" + FormSettings(200, 100) + Controls,
                {TestForm::Component("Edit1", edit), TestForm::Component("Button1", button)});
  // The button comes first in the description, the field first in tab order.
  HWND first = GetNextDlgTabItem(form.Handle(), nullptr, FALSE);
  // A search that starts from no control gives the first tab stop; the next one starts from that
  // result.
  EXPECT_EQ(first, edit->Handle());
  EXPECT_EQ(GetNextDlgTabItem(form.Handle(), first, FALSE), button->Handle());
}

TEST(FormFromDescription, CloseHidesAtOnceAndTellsItsOwnerOnce) {
  TestForm form;
  form.LoadText("Form1: TTestForm\n" + FormSettings(50, 50));
  int closed = 0;
  form.OnClose = [&] { ++closed; };
  ShowWindow(form.Handle(), SW_SHOWNOACTIVATE);
  // Ends the test if the form never showed, since the hidden check below would then pass without
  // Close having done anything.
  ASSERT_TRUE(form.Visible());
  form.Close();
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(closed, 1);
  // The system's close request (Alt+F4) is the same Close.
  ShowWindow(form.Handle(), SW_SHOWNOACTIVATE);
  // SendMessageW returns only after the form's window has handled the message, so the checks can
  // follow without a message loop.
  SendMessageW(form.Handle(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(closed, 2);
}

// A sign-out or an installer asks first and then says whether it goes
// ahead: the form agrees, and closes only once the end is certain; one that
// was cancelled (another program refused) leaves it open.
TEST(FormFromDescription, ASessionEndClosesOnlyOnceItGoesAhead) {
  TestForm form;
  form.LoadText("Form1: TTestForm\n" + FormSettings(50, 50));
  int closed = 0;
  form.OnClose = [&] { ++closed; };
  ShowWindow(form.Handle(), SW_SHOWNOACTIVATE);
  EXPECT_EQ(SendMessageW(form.Handle(), WM_QUERYENDSESSION, 0, ENDSESSION_CLOSEAPP), TRUE);
  SendMessageW(form.Handle(), WM_ENDSESSION, FALSE, ENDSESSION_CLOSEAPP);
  EXPECT_TRUE(form.Visible()) << "a cancelled end";
  EXPECT_EQ(closed, 0);
  SendMessageW(form.Handle(), WM_ENDSESSION, TRUE, ENDSESSION_CLOSEAPP);
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(closed, 1);
}

}  // namespace
