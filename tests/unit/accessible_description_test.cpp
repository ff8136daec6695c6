// Each control of the main window's description as assistive technology is
// told it: name, role, actions, the timer it reads as pressed while and
// the control it is paired with.
#include "runtime/accessible_description.h"
#include "runtime/form_description.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using Role = AccessibleDescription::Role;
using Action = AccessibleAction::Kind;

// Reads the form description afresh on each call, in binary mode so that its bytes reach the
// parser unchanged, line ends included.
std::vector<AccessibleDescription> MainWindow() {
  std::ifstream file(FORM_DESCRIPTION, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return DescribeAccessibly(ParseFormDescription(text.str()));
}

struct Expected {
  const char* component;
  const char* name;
  Role role;
  std::vector<AccessibleAction> actions;
  const char* pressed_while;
  const char* paired;
};

// Has to stay in the namespace of Expected: GoogleTest finds it by argument-dependent lookup, and
// without it would print a row as raw bytes.
void PrintTo(const Expected& e, std::ostream* out) { *out << e.component; }

class MainWindowControl : public testing::TestWithParam<Expected> {};

TEST_P(MainWindowControl, IsToldAsItsDescriptionSays) {
  const Expected& e = GetParam();
  const auto descriptions = MainWindow();
  const AccessibleDescription* d = DescriptionOf(descriptions, e.component);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->name, e.name);
  EXPECT_EQ(d->role, e.role);
  EXPECT_EQ(d->actions, e.actions);
  EXPECT_EQ(d->pressed_while, e.pressed_while);
  EXPECT_EQ(d->paired, e.paired);
}

// The order counts, since the vectors are compared element by element: Increment comes before
// Decrement.
const std::vector<AccessibleAction> Steps = {{Action::Increment, ""}, {Action::Decrement, ""}};

// Edit1 and UpDown1 name each other as paired, and only Button1 follows a timer. The lambda ends
// each test's name with its component, so the components must differ from one another.
INSTANTIATE_TEST_SUITE_P(
    AccessibleDescription, MainWindowControl,
    testing::Values(Expected{"Edit1", "Число вершин", Role::SpinButton, Steps, "", "UpDown1"},
                    Expected{"UpDown1", "Число вершин", Role::SpinArrows, Steps, "", "Edit1"},
                    Expected{"Button1", "Старт", Role::ToggleButton, {{Action::Press, "Нажать"}}, "Timer1", ""},
                    Expected{"BitBtn1", "Закрыть", Role::PushButton, {{Action::Press, "Нажать"}}, "", ""}),
    [](const testing::TestParamInfo<Expected>& info) { return std::string(info.param.component); });

TEST(AccessibleDescription, TimersHaveNoneAndEveryControlOne) {
  const auto descriptions = MainWindow();
  EXPECT_EQ(DescriptionOf(descriptions, "Timer1"), nullptr);
  // The four are the rows of the table above, so a description that no row names shows up here.
  EXPECT_EQ(descriptions.size(), 4u);
}

// A field no spinner steps is a plain field, with nothing to do; a spinner
// stepping another field pairs with that one.
TEST(AccessibleDescription, AFieldAloneIsAFieldWithoutActions) {
  // Only the spinner sets its kind; the two fields rely on a DescribedComponent being a field by
  // default.
  DescribedComponent alone, field, spinner;
  alone.name = "Edit2";
  alone.accessible_name = "Имя";
  field.name = "Edit1";
  spinner.kind = DescribedComponent::Kind::UpDown;
  spinner.name = "UpDown1";
  spinner.associate = "Edit1";
  const auto descriptions = DescribeAccessibly({alone, field, spinner});
  const AccessibleDescription* d = DescriptionOf(descriptions, "Edit2");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->role, Role::Field);
  EXPECT_EQ(d->name, "Имя");
  EXPECT_TRUE(d->actions.empty());
  EXPECT_EQ(d->paired, "");
  // The pairing is stated once, in the spinner's associate, and has to appear on the field's side
  // as well.
  EXPECT_EQ(DescriptionOf(descriptions, "Edit1")->paired, "UpDown1");
}

}  // namespace
