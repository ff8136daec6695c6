// What the form's description says for assistive technology, read from
// the description registered under the form's class name.
#include "accessible_description.h"

#include "form_descriptions.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "runtime/described_component.h"
#include "runtime/form_description.h"
#include "runtime/form_loader.h"

#include <cstdlib>
#include <cxxabi.h>
#include <utility>
#include <vector>
#include <typeinfo>

namespace {

// The form class's name, which its description is registered under.
std::string ClassName(const TForm& form) {
  int status = 0;
  // The type's name comes mangled from typeid. The demangler allocates its result with malloc, so
  // it is copied and then released with free; a failure leaves an empty class name.
  char* name = abi::__cxa_demangle(typeid(form).name(), nullptr, nullptr, &status);
  std::string class_name = status == 0 && name ? name : "";
  std::free(name);
  return class_name;
}

}  // namespace

DescribedForm Described(const TForm& form) {
  DescribedForm described;
  const std::string* text = FormDescriptionOf(ClassName(form));
  // A form without a registered description yields no language and no controls.
  if (!text) return described;
  const FormDescription description = ParseFormDescription(*text);
  if (description.form.Has("Language")) described.language = description.form.Text("Language");
  std::vector<DescribedComponent> components;
  // Every component is read before any is described, since one control's description can refer to
  // another component by name.
  for (const FormObject& object : description.components) components.push_back(ReadComponent(object));
  const std::vector<AccessibleDescription> descriptions = DescribeAccessibly(components);
  for (const DescribedComponent& component : components) {
    const AccessibleDescription* accessible = DescriptionOf(descriptions, component.name);
    if (!accessible) continue;  // a timer
    DescribedControl control{*accessible};
    // The timer and the paired control are kept as pointers to the form's own parts, so the result
    // must not outlive the form.
    if (!accessible->pressed_while.empty()) control.pressed_while = &TimerNamed(form.Parts(), component);
    if (!accessible->paired.empty()) control.paired = &ControlNamed(form.Parts(), accessible->paired);
    described.controls[&ControlNamed(form.Parts(), component.name)] = std::move(control);
  }
  return described;
}

