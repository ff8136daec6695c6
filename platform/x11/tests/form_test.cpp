// What a form does for the application: Close hides it at once and tells
// its owner, whatever the state it is in; one whose description is wrong
// is refused as it is made, as on every layer.
#include "platform/application.h"
#include "platform/form.h"
#include "form_descriptions.h"
#include "runtime/exceptions.h"

#include <gtest/gtest.h>
// After GoogleTest: X11's headers define names such as None.
#include <FL/Fl.H>
#include <FL/x.H>

// A form class whose description holds a glyph strip of no image. (Named
// outside any anonymous namespace: its description is found by its name.)
class TBrokenGlyphForm : public TForm {
public:
  TBrokenGlyphForm() : TForm(0, 600, 50, 50) { end(); }
};

namespace {

const bool registered = RegisterFormDescription("TBrokenGlyphForm",
                                                "Form1: TBrokenGlyphForm\n"
                                                "BitBtn1: TBitBtn\n  Left 0\n  Top 0\n  Width 25\n  Height 25\n"
                                                "  TabOrder 0\n  Glyph CLOSEGLYPH\n  NumGlyphs 0\n");

TEST(Form, OneWhoseDescriptionIsWrongIsRefusedAsItIsMade) {
  ASSERT_TRUE(registered);
  TBrokenGlyphForm* form = nullptr;
  try {
    Application->CreateForm(form);
    ADD_FAILURE() << "made";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "BitBtn1.NumGlyphs: value 0 is not one this program takes");
  }
}

TEST(Form, CloseHidesAtOnceAndTellsItsOwnerOnce) {
  fl_open_display();
  TForm form(0, 600, 50, 50);
  form.end();
  int closed = 0;
  form.OnClose = [&] { ++closed; };
  form.show();
  Fl::check();
  ASSERT_TRUE(form.shown());
  form.Close();
  EXPECT_FALSE(form.shown());
  EXPECT_EQ(closed, 1);
}

TEST(Form, AFormNeverShownClosesToo) {
  TForm form(50, 50);
  int closed = 0;
  form.OnClose = [&] { ++closed; };
  form.Close();
  EXPECT_FALSE(form.visible());
  EXPECT_EQ(closed, 1);
}

}  // namespace
