// What a form does for the application: Close hides it at once and tells
// its owner, whatever the state it is in.
#include "platform/form.h"

#include <gtest/gtest.h>
// After GoogleTest: X11's headers define names such as None.
#include <FL/Fl.H>
#include <FL/x.H>

namespace {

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
