// What assistive technology is told of each control of a form, made once
// from the components' records: what it is called, what it is (a role),
// what it can be asked to do (its actions, each with the name the form's
// language gives it, where the form gives one), the timer a toggle reads as
// pressed while, and the control a spin button is paired with. Each layer
// only hands this to its platform's interface, mapping the role to that
// interface's own.
#pragma once

#include "runtime/described_component.h"

#include <string>
#include <vector>

struct AccessibleAction {
  enum class Kind { Press, Increment, Decrement };
  Kind kind;
  std::string name;  // as the form's language says it; empty: the interface's own
  bool operator==(const AccessibleAction&) const = default;
};

struct AccessibleDescription {
  // A field alone; a field that a spinner steps: with the spinner, one spin
  // button (the count); the spinner's arrows, the same spin button's parts;
  // a button; a button that reads as pressed while its timer runs.
  enum class Role { Field, SpinButton, SpinArrows, PushButton, ToggleButton };
  std::string component;  // the component's name in the form
  Role role = Role::Field;
  std::string name;       // its accessible name, else its caption
  std::vector<AccessibleAction> actions;
  std::string pressed_while;  // a toggle's timer
  std::string paired;         // a spin button's arrows, or the arrows' field; empty: none
};

// One description for each control of the records, in their order (timers
// have none).
std::vector<AccessibleDescription> DescribeAccessibly(const std::vector<DescribedComponent>& components);
// The same, each component of the description read into its record first.
std::vector<AccessibleDescription> DescribeAccessibly(const FormDescription& description);

// The description of the component of that name; null when there is none.
const AccessibleDescription* DescriptionOf(const std::vector<AccessibleDescription>& descriptions,
                                           const std::string& component);
