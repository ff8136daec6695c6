// The loader that every layer making its forms from a description shares:
// a form class of three controls and a timer, made by makers of the test's
// own, from a good description and from broken ones.
#include "runtime/form_loader.h"

#include "runtime/exceptions.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The virtual destructor matters because the makers hand over their controls as
// unique_ptr<Object>, so each one is destroyed through this base.
struct Object {
  virtual ~Object() = default;
};
struct Edit : Object {
  std::string text;
};
struct Spinner : Object {
  Edit* field = nullptr;
};
struct Timer;
struct Button : Object {
  std::function<void(Object*)> on_click;
  const Timer* pressed_while = nullptr;
  std::string glyph;
  int glyph_count = 0;
};
// Stands in the form class by value and is set up in place through these setters and OnTimer. Its
// defaults, 1000 and true, differ from the good description's 5 and False, so a load that skipped
// either setting would show.
struct Timer : Object {
  void SetInterval(int interval_ms) { interval = interval_ms; }
  void SetEnabled(bool on) { enabled = on; }
  int interval = 1000;
  bool enabled = true;
  std::function<void(Timer*)> OnTimer;
};

using Handler = std::function<void(Object*)>;
using Handlers = std::map<std::string, Handler>;
using Field = FormComponentField<Object, Timer>;

using ToMake = ComponentToMake<Object, Timer>;

// What the loader passes on to every maker. It refers to the same collection that the loader
// fills, so a maker can look up controls made earlier but, through the const reference, cannot add
// any.
struct Context {
  const MadeControls<Object>& made;
};

std::unique_ptr<Object> MakeEdit(const ToMake& c, Context&) {
  auto edit = std::make_unique<Edit>();
  edit->text = c.described.text;
  return edit;
}

// The lookup finds only a control that has already been made, so the description must list Edit1
// before UpDown1. It throws when there is none of that name, which stops the load before the
// spinner is handed over.
std::unique_ptr<Object> MakeSpinner(const ToMake& c, Context& context) {
  auto spinner = std::make_unique<Spinner>();
  spinner->field = &context.made.Associated<Edit>(c.described);
  return spinner;
}

// The timer pointer is borrowed from the form and stays null when the description has no
// AccessiblePressedWhile, as for BitBtn1.
std::unique_ptr<Object> MakeButton(const ToMake& c, Context&) {
  auto button = std::make_unique<Button>();
  button->pressed_while = c.pressed_while;
  button->on_click = c.on_click;
  return button;
}

// Builds on MakeButton so that the click handler is set the same way for both classes. The
// static_cast holds only as long as MakeButton makes a Button; the raw pointer is just for filling
// in the glyph, and ownership leaves with the returned unique_ptr.
std::unique_ptr<Object> MakeBitBtn(const ToMake& c, Context& context) {
  auto button = MakeButton(c, context);
  auto* made = static_cast<Button*>(button.get());
  made->glyph = c.described.glyph;
  made->glyph_count = c.described.glyph_count;
  return button;
}

// Keyed by the class name in the description; a name without an entry, such as TMemo, stops the
// load. TTimer has no entry because the timer is a member of the form and is not made here.
const std::map<std::string, ControlMaker<Object, Object, Timer, Context>> Makers{
    {"TEdit", MakeEdit}, {"TUpDown", MakeSpinner}, {"TButton", MakeButton}, {"TBitBtn", MakeBitBtn}};

// Loads without error and is the base of every broken case, each of which replaces one stretch of
// this text. Changing a line here can therefore leave a case's search text without a match, or
// move its first match to another component.
const std::string GoodDescription =
    "Form1: TForm1\n"
    "Edit1: TEdit\n"
    "  Left 0\n  Top 0\n  Width 57\n  Height 21\n  TabOrder 0\n"
    "  Text \"2\"\n"
    "UpDown1: TUpDown\n"
    "  Left 57\n  Top 0\n  Width 15\n  Height 21\n  TabOrder 1\n"
    "  Associate Edit1\n"
    "  Min 2\n  Max 10\n  Position 2\n  Wrap False\n"
    "Button1: TButton\n"
    "  Left 72\n  Top 0\n  Width 41\n  Height 25\n  TabOrder 2\n"
    "  Caption \"Go\"\n"
    "  AccessiblePressedWhile Timer1\n"
    "  OnClick Button1Click\n"
    "BitBtn1: TBitBtn\n"
    "  Left 112\n  Top 0\n  Width 25\n  Height 25\n  TabOrder 3\n"
    "  AccessibleName \"Close\"\n"
    "  Glyph CLOSEGLYPH\n"
    "  NumGlyphs 2\n"
    "  OnClick Button1Click\n"
    "Timer1: TTimer\n"
    "  Enabled False\n"
    "  Interval 5\n"
    "  OnTimer Timer1Timer\n";

// The form class: its fields and its handlers by name.
struct Form1 {
  // The four pointers are borrowed: the controls themselves are owned by made and live as long as
  // it does. They start as null, so a test can tell a field that was never filled.
  Edit* edit = nullptr;
  Spinner* spinner = nullptr;
  Button* button = nullptr;
  Button* close = nullptr;
  Timer timer;
  MadeControls<Object> made;
  std::vector<std::string> handled;

  // The handlers capture this, so a form must stay where it is once loaded; copying or moving it
  // would leave them writing to the old object. The handler map itself is local, yet the controls
  // call their handlers after Load has returned, so they must hold copies.
  void Load(const std::string& text) {
    const FormDescription description = ParseFormDescription(text);
    const Handlers handlers{{"Button1Click", [this](Object*) { handled.push_back("Button1Click"); }},
                            {"Timer1Timer", [this](Object*) { handled.push_back("Timer1Timer"); }}};
    const std::vector<Field> fields{Field::For("Edit1", edit), Field::For("UpDown1", spinner),
                                    Field::For("Button1", button), Field::For("BitBtn1", close),
                                    Field::For("Timer1", timer)};
    // The context and the loader must be given the same collection, or the spinner's maker would
    // not find the edit made just before it.
    Context context{made};
    LoadComponents(description, fields, handlers, Makers, context, made, 100);
  }
};

TEST(LoadComponents, FillsEveryFieldFromItsComponentWithPlacesIdsAndHandlers) {
  Form1 form;
  form.Load(GoodDescription);
  // Stops here if a field is still null, since the lines below dereference all three.
  ASSERT_TRUE(form.edit && form.spinner && form.button);
  EXPECT_EQ(form.edit->text, "2");
  EXPECT_EQ(form.spinner->field, form.edit);
  EXPECT_EQ(form.button->pressed_while, &form.timer);
  EXPECT_EQ(form.timer.interval, 5);
  EXPECT_FALSE(form.timer.enabled);
  // Calling both handlers shows that each name was bound to its own function: a swap would reverse
  // the order recorded in handled.
  form.button->on_click(form.button);
  form.timer.OnTimer(&form.timer);
  EXPECT_EQ(form.handled, (std::vector<std::string>{"Button1Click", "Timer1Timer"}));

  ASSERT_TRUE(form.close);
  EXPECT_EQ(form.close->glyph, "CLOSEGLYPH");
  EXPECT_EQ(form.close->glyph_count, 2);
  EXPECT_EQ(form.close->pressed_while, nullptr);

  ASSERT_EQ(form.made.Count(), 4);  // the timer is no control
  // Controls are kept in the order of the description, so index 2, after Edit1 and UpDown1, is
  // Button1.
  const auto& button = form.made.All()[2];
  EXPECT_EQ(button.name, "Button1");
  EXPECT_EQ(button.control.get(), form.button);
  EXPECT_EQ((std::vector<int>{button.place.left, button.place.top, button.place.width, button.place.height,
                              button.place.tab_order}),
            (std::vector<int>{72, 0, 41, 25, 2}));
}

// One fault, made by replacing text in the good description, and the whole message it must give.
// An empty replacement removes the text. PrintTo makes GoogleTest show a failing case by its short
// label.
struct BrokenDescription {
  const char* what;
  std::string find, replace;  // in the good description
  std::string message;
  friend void PrintTo(const BrokenDescription& c, std::ostream* out) { *out << c.what; }
};

class ABrokenDescription : public testing::TestWithParam<BrokenDescription> {};

// Only the first match is replaced. OnClick Button1Click appears under both Button1 and BitBtn1,
// so a case that changes it breaks Button1, and its message must name that one.
TEST_P(ABrokenDescription, StopsTheLoadWithAMessageThatNamesTheFault) {
  const BrokenDescription& c = GetParam();
  std::string text = GoodDescription;
  const auto at = text.find(c.find);
  // Without a match there would be no fault to test, so the case stops before the replacement.
  ASSERT_NE(at, std::string::npos) << c.find;
  text.replace(at, c.find.size(), c.replace);
  Form1 form;
  try {
    form.Load(text);
    // Reached only when the load went through. The handler below takes any error derived from
    // Exception, so the cases fix the message but not the type.
    ADD_FAILURE() << c.what << ": loaded";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), c.message) << c.what;
  }
}

// Both blocks must repeat the good description character for character, because they are used as
// search texts to remove or replace a whole component.
const std::string ButtonBlock =
    "Button1: TButton\n  Left 72\n  Top 0\n  Width 41\n  Height 25\n  TabOrder 2\n  Caption \"Go\"\n"
    "  AccessiblePressedWhile Timer1\n  OnClick Button1Click\n";
const std::string TimerBlock = "Timer1: TTimer\n  Enabled False\n  Interval 5\n  OnTimer Timer1Timer\n";

// Replacements stay complete apart from the fault, so that no other error comes first: the extra
// Label1 has every property an edit needs and lacks only a field. Where one change upsets two
// values, the message shows which check comes first. With Max 1, both Max (below Min 2) and
// Position 2 (above Max) are out of range, and Max is the one reported.
INSTANTIATE_TEST_SUITE_P(
    Table, ABrokenDescription,
    testing::Values(
        BrokenDescription{"a component the class has no field for", "Timer1: TTimer",
                          "Label1: TEdit\n  Left 0\n  Top 30\n  Width 9\n  Height 9\n  TabOrder 4\n  Text \"\"\n"
                          "Timer1: TTimer",
                          "Component Label1 has no field in TForm1"},
        BrokenDescription{"a field no component fills", ButtonBlock, "",
                          "TForm1.Button1: no component in the form description"},
        BrokenDescription{"a timer no component fills", TimerBlock, "",
                          "TForm1.Timer1: no component in the form description"},
        BrokenDescription{"a toggle that follows no timer of the class", "AccessiblePressedWhile Timer1",
                          "AccessiblePressedWhile Timer2", "Button1.AccessiblePressedWhile: no timer Timer2"},
        BrokenDescription{"a toggle that follows a control", "AccessiblePressedWhile Timer1",
                          "AccessiblePressedWhile Edit1", "Button1.AccessiblePressedWhile: no timer Edit1"},
        BrokenDescription{"a class no maker makes", "Edit1: TEdit", "Edit1: TMemo", "Class TMemo not found"},
        BrokenDescription{"a control of another class than its field", "Edit1: TEdit\n  Left 0\n  Top 0\n  Width 57\n"
                          "  Height 21\n  TabOrder 0\n  Text \"2\"\n",
                          "Edit1: TButton\n  Left 0\n  Top 0\n  Width 57\n  Height 21\n  TabOrder 0\n"
                          "  Caption \"2\"\n",
                          "Component Edit1 is of another class"},
        BrokenDescription{"a control described as a timer", ButtonBlock,
                          "Button1: TTimer\n  Enabled False\n  Interval 5\n", "Component Button1 is of another class"},
        BrokenDescription{"a timer described as a control", "Timer1: TTimer\n  Enabled False\n  Interval 5\n"
                          "  OnTimer Timer1Timer\n",
                          "Timer1: TEdit\n  Left 0\n  Top 0\n  Width 1\n  Height 1\n  TabOrder 3\n  Text \"\"\n",
                          "Component Timer1 is of another class"},
        BrokenDescription{"a button's handler the class lacks", "OnClick Button1Click", "OnClick Button1Clik",
                          "Button1.OnClick: no handler Button1Clik"},
        BrokenDescription{"a timer's handler the class lacks", "OnTimer Timer1Timer", "OnTimer Tick",
                          "Timer1.OnTimer: no handler Tick"},
        BrokenDescription{"a property nobody reads", "OnClick Button1Click", "OnClik Button1Click",
                          "Button1 (TButton) has no property OnClik"},
        BrokenDescription{"a timer's property nobody reads", "Interval 5\n", "Interval 5\n  Tag 3\n",
                          "Timer1 (TTimer) has no property Tag"},
        BrokenDescription{"a control without its place in the tab order", "  TabOrder 2\n", "",
                          "Button1 has no property TabOrder"},
        BrokenDescription{"a spinner attached to no control made before it", "Associate Edit1", "Associate Edit9",
                          "UpDown1.Associate: no field Edit9"},
        BrokenDescription{"a spinner attached to a control of another class", "Associate Edit1",
                          "Associate Button1", "UpDown1.Associate: no field Button1"},
        BrokenDescription{"an interval that is no number", "Interval 5", "Interval five",
                          "'five' is not a valid integer value"},
        BrokenDescription{"a truth value spelt otherwise", "Enabled False", "Enabled false",
                          "Timer1.Enabled: value false is not one this program takes"},
        // Each value out of the range its control takes.
        BrokenDescription{"a glyph strip of no image", "NumGlyphs 2", "NumGlyphs 0",
                          "BitBtn1.NumGlyphs: value 0 is not one this program takes"},
        BrokenDescription{"a glyph strip of three images", "NumGlyphs 2", "NumGlyphs 3",
                          "BitBtn1.NumGlyphs: value 3 is not one this program takes"},
        BrokenDescription{"a glyph count that is no number", "NumGlyphs 2", "NumGlyphs two",
                          "BitBtn1.NumGlyphs: value two is not one this program takes"},
        BrokenDescription{"a bitmap button without its glyph", "  Glyph CLOSEGLYPH\n", "",
                          "BitBtn1 has no property Glyph"},
        BrokenDescription{"a spinner that wraps", "Wrap False", "Wrap True",
                          "UpDown1.Wrap: value True is not one this program takes"},
        BrokenDescription{"a spinner whose top is below its bottom", "Max 10", "Max 1",
                          "UpDown1.Max: value 1 is not one this program takes"},
        BrokenDescription{"a spinner that starts above its range", "Position 2", "Position 11",
                          "UpDown1.Position: value 11 is not one this program takes"},
        BrokenDescription{"a spinner that starts below its range", "Position 2", "Position 1",
                          "UpDown1.Position: value 1 is not one this program takes"},
        BrokenDescription{"a property of another class", "  Caption \"Go\"\n", "  Caption \"Go\"\n  Glyph X\n",
                          "Button1 (TButton) has no property Glyph"}));

}  // namespace
