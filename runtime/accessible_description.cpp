// Each control's accessible description, from the components' records.
#include "runtime/accessible_description.h"

namespace {

using Kind = DescribedComponent::Kind;
using Role = AccessibleDescription::Role;

// The spinner whose Associate names the field; null when none steps it.
const DescribedComponent* SpinnerOf(const std::vector<DescribedComponent>& components, const std::string& field) {
  // The first match wins if several spinners name the same field.
  for (const DescribedComponent& c : components)
    if (c.kind == Kind::UpDown && c.associate == field) return &c;
  return nullptr;
}

// Needs all the records besides c, because a field's role depends on whether some spinner among
// them names it. A field "Count" and a spinner "Arrows" associated with it end up paired both
// ways: the field with "Arrows", the spinner with "Count".
AccessibleDescription Describe(const std::vector<DescribedComponent>& components, const DescribedComponent& c) {
  AccessibleDescription d;
  d.component = c.name;
  // ReadComponent fills text just for fields and buttons with a caption, so a spinner or bitmap
  // button without an accessible name gets an empty name here.
  d.name = c.accessible_name.empty() ? c.text : c.accessible_name;
  const std::vector<AccessibleAction> steps = {{AccessibleAction::Kind::Increment, ""},
                                               {AccessibleAction::Kind::Decrement, ""}};
  switch (c.kind) {
    case Kind::Edit:
      // A field that no spinner steps keeps the defaults: Role::Field, no partner and no actions.
      if (const DescribedComponent* spinner = SpinnerOf(components, c.name)) {
        d.role = Role::SpinButton;
        d.paired = spinner->name;
        d.actions = steps;
      }
      break;
    case Kind::UpDown:
      d.role = Role::SpinArrows;
      d.paired = c.associate;
      d.actions = steps;
      break;
    case Kind::Button:
    case Kind::BitBtn:
      d.role = c.pressed_while.empty() ? Role::PushButton : Role::ToggleButton;
      d.pressed_while = c.pressed_while;
      d.actions = {{AccessibleAction::Kind::Press, c.press_action}};
      break;
    // DescribeAccessibly leaves timers out before it calls this; the case keeps the switch
    // complete over Kind.
    case Kind::Timer: break;
  }
  return d;
}

}  // namespace

std::vector<AccessibleDescription> DescribeAccessibly(const std::vector<DescribedComponent>& components) {
  std::vector<AccessibleDescription> descriptions;
  for (const DescribedComponent& c : components)
    if (c.kind != Kind::Timer) descriptions.push_back(Describe(components, c));
  return descriptions;
}

std::vector<AccessibleDescription> DescribeAccessibly(const FormDescription& description) {
  std::vector<DescribedComponent> components;
  // Every record is read before the first is described, since a field may stand ahead of its
  // spinner in the form.
  for (const FormObject& object : description.components) components.push_back(ReadComponent(object));
  return DescribeAccessibly(components);
}

const AccessibleDescription* DescriptionOf(const std::vector<AccessibleDescription>& descriptions,
                                           const std::string& component) {
  // The result points into the caller's vector, so it holds only while that vector lives and is
  // not changed.
  for (const AccessibleDescription& d : descriptions)
    if (d.component == component) return &d;
  return nullptr;
}
