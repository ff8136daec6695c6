// The Linux window is laid out in Unit1.fl; the other platforms make theirs
// from Unit1.form. This builds the Linux TForm1 as Fluid compiled it (no
// display needed) and holds it to what the description says, property for
// property: a property the description gains and this test does not check
// fails it.
#include "Unit1.h"

#include "runtime/described_component.h"
#include "runtime/form_description.h"
#include "runtime/form_loader.h"

#include <FL/Fl_Button.H>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace {

FormDescription ReadDescription() {
  std::ifstream file(FORM_DESCRIPTION, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return ParseFormDescription(text.str());
}

class LinuxFormMatchesTheDescription : public testing::Test {
protected:
  const FormDescription description = ReadDescription();
  TForm1 form;
  const std::map<std::string, Fl_Widget*> controls{
      {"Edit1", form.Edit1}, {"UpDown1", form.UpDown1}, {"Button1", form.Button1}, {"BitBtn1", form.BitBtn1}};

  static bool HasHandler(const Fl_Widget* widget) { return widget->callback() != Fl_Widget::default_callback; }
};

TEST_F(LinuxFormMatchesTheDescription, Window) {
  const FormObject& d = description.form;
  EXPECT_EQ(d.class_name, "TForm1");
  EXPECT_EQ(form.x(), d.Integer("Left"));
  EXPECT_EQ(form.y(), d.Integer("Top"));
  EXPECT_EQ(form.w(), d.Integer("ClientWidth"));
  EXPECT_EQ(form.h(), d.Integer("ClientHeight"));
  EXPECT_STREQ(form.label(), d.Text("Caption").c_str());
  EXPECT_EQ(form.PixelsPerInch, d.Integer("PixelsPerInch"));
  EXPECT_EQ(d.OneOf("BorderStyle", {"bsNone", "bsSingle"}) == "bsNone", !form.border());
  EXPECT_EQ(d.OneOf("Color", {"clBtnFace", "clWindow"}) == "clBtnFace", form.color() == FL_BACKGROUND_COLOR);
  // The font: FLTK's sans-serif face, its size the characters' height.
  d.OneOf("Font.Name", {"MS Sans Serif"});
  d.OneOf("Font.Charset", {"DEFAULT_CHARSET"});
  EXPECT_EQ(d.OneOf("Font.Color", {"clWindowText", "clBlack"}) == "clWindowText",
            form.Edit1->textcolor() == FL_FOREGROUND_COLOR);
  for (const auto& [name, control] : controls) EXPECT_EQ(control->labelsize(), -d.Integer("Font.Height")) << name;
  EXPECT_EQ(d.Text("OnCreate"), "FormCreate");
  d.OneOf("Language", {"ru"});  // "Старт" is Russian
  EXPECT_TRUE(form.OnCreate);
  d.CheckEveryPropertyRead();
}

TEST_F(LinuxFormMatchesTheDescription, ControlsAtTheirPixelsInTabOrder) {
  std::vector<std::pair<int, const Fl_Widget*>> by_tab_order;
  for (const FormObject& d : description.components) {
    if (d.class_name == "TTimer") continue;
    SCOPED_TRACE(d.name);
    ASSERT_TRUE(controls.count(d.name));
    const Fl_Widget* control = controls.at(d.name);
    EXPECT_EQ(control->x(), d.Integer("Left"));
    EXPECT_EQ(control->y(), d.Integer("Top"));
    EXPECT_EQ(control->w(), d.Integer("Width"));
    EXPECT_EQ(control->h(), d.Integer("Height"));
    by_tab_order.emplace_back(d.Integer("TabOrder"), control);

    if (d.class_name == "TEdit") {
      ASSERT_TRUE(dynamic_cast<const TEdit*>(control));
      EXPECT_EQ(form.Edit1->Text(), d.Text("Text"));
    } else if (d.class_name == "TUpDown") {
      ASSERT_TRUE(dynamic_cast<const TUpDown*>(control));
      EXPECT_EQ(form.UpDown1->minimum(), d.Integer("Min"));
      EXPECT_EQ(form.UpDown1->maximum(), d.Integer("Max"));
      EXPECT_EQ(form.UpDown1->Position(), d.Integer("Position"));
      EXPECT_EQ(form.UpDown1->Associated(), controls.at(d.Text("Associate")));
      d.OneOf("Wrap", {"False"});  // TUpDown stops at its ends
    } else if (d.class_name == "TButton") {
      EXPECT_STREQ(control->label(), d.Text("Caption").c_str());
      EXPECT_EQ(d.Text("OnClick"), "Button1Click");
      EXPECT_TRUE(HasHandler(control));
    } else if (d.class_name == "TBitBtn") {
      ASSERT_TRUE(dynamic_cast<const TBitBtn*>(control));
      EXPECT_EQ(control->label(), nullptr);
      EXPECT_EQ(d.Text("Glyph"), "CLOSEGLYPH");  // ui/close_glyph.xpm
      EXPECT_EQ(d.Integer("NumGlyphs"), 2);
      EXPECT_TRUE(control->image() && control->deimage());
      EXPECT_EQ(d.Text("OnClick"), "BitBtn1Click");
      EXPECT_TRUE(HasHandler(control));
    } else {
      ADD_FAILURE() << "a class this test does not know: " << d.class_name;
    }
    // What assistive technology calls the control and its press: the
    // description's, on Linux as elsewhere; Fluid's form has no such property.
    d.AcceptIfPresent("AccessibleName");
    d.AcceptIfPresent("AccessibleAction");
    // Every control found by its name among the form's parts, as the
    // accessibility layer finds it; a toggle's timer likewise.
    EXPECT_EQ(&ControlNamed(form.Parts(), d.name), control);
    if (d.Has("AccessiblePressedWhile")) {
      EXPECT_EQ(d.Text("AccessiblePressedWhile"), "Timer1");
      // Read from a copy: what this test reads of d is its own.
      EXPECT_EQ(&TimerNamed(form.Parts(), ReadComponent(FormObject(d))), &form.Timer1);
    }
    d.CheckEveryPropertyRead();
  }
  // FLTK moves the focus through a window's children in their order.
  std::stable_sort(by_tab_order.begin(), by_tab_order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  ASSERT_EQ(static_cast<int>(by_tab_order.size()), form.children());
  for (int i = 0; i < form.children(); ++i) EXPECT_EQ(form.child(i), by_tab_order[i].second) << i;
}

TEST_F(LinuxFormMatchesTheDescription, Timer) {
  const auto timer = std::find_if(description.components.begin(), description.components.end(),
                                  [](const FormObject& d) { return d.name == "Timer1"; });
  ASSERT_NE(timer, description.components.end());
  EXPECT_EQ(timer->class_name, "TTimer");
  EXPECT_EQ(form.Timer1.Interval(), timer->Integer("Interval"));
  EXPECT_EQ(form.Timer1.Enabled(), timer->Boolean("Enabled"));
  EXPECT_EQ(timer->Text("OnTimer"), "Timer1Timer");
  EXPECT_TRUE(form.Timer1.OnTimer);
  timer->CheckEveryPropertyRead();
}

}  // namespace
