// Making a form's components from its description, the same on every layer
// that reads one. Each component is read into its record once
// (described_component.h) and goes into the form class's field of its
// name: a timer is configured in place, any other control is made from its
// record by its class's maker (the layer's own), given the next id, its
// handler and its timer, and kept by name for the components after it. Where the description and the form class
// disagree, start-up fails with a message that names the difference: a
// component with no field, a field no component fills, a class no maker
// makes, a component of another class than its field, an event whose
// handler the class lacks, a property nobody reads.
#pragma once

#include "runtime/accessible_description.h"
#include "runtime/described_component.h"
#include "runtime/exceptions.h"
#include "runtime/form_description.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A form class's handler, and its handlers by name, as a description's
// events name them. Object is the platform's.
template <class Object>
using FormHandler = std::function<void(Object* sender)>;
template <class Object>
using FormHandlers = std::map<std::string, FormHandler<Object>>;

// The form's settings that every layer shows the same way, each the one
// value the program uses: no border or caption (bsNone), the button face
// behind it (clBtnFace), the font's default character set, its text in
// the window-text colour. Throws EReadError for any other value.
void CheckFormLook(const FormObject& form);

// The handler of the given name, which the owner's event names (its
// OnClick, say), from a form class's handlers by name; null when the name
// is empty (the description names none). Throws EResNotFound when the
// form class has no handler of that name.
template <class Handlers>
const typename Handlers::mapped_type* FindHandler(const Handlers& handlers, const std::string& owner,
                                                  const char* event, const std::string& name) {
  if (name.empty()) return nullptr;
  const auto found = handlers.find(name);
  if (found == handlers.end()) throw EResNotFound(owner + "." + event + ": no handler " + name);
  return &found->second;
}

// The same for an event of the form itself (its OnCreate).
template <class Handlers>
const typename Handlers::mapped_type* FindHandler(const Handlers& handlers, const FormObject& object,
                                                  const char* event) {
  return FindHandler(handlers, object.name, event, object.Has(event) ? object.Text(event) : std::string());
}

// A component the description names of another class than its field's.
[[noreturn]] void ThrowWrongComponentClass(const std::string& name);

// Where a component of the description goes in its form class: a control
// pointer the loader sets, checked to be of the field's class, and reads
// back, or a timer object the loader configures. Object and Timer are the
// platform's.
template <class Object, class Timer>
struct FormComponentField {
  std::string name;
  std::function<void(Object* component)> set;
  std::function<Object*()> get;
  Timer* timer = nullptr;

  template <class Control>
  static FormComponentField For(const char* name, Control*& field) {
    return {name,
            [&field, name](Object* component) {
              field = dynamic_cast<Control*>(component);
              if (!field) ThrowWrongComponentClass(name);
            },
            [&field]() -> Object* { return field; }};
  }
  static FormComponentField For(const char* name, Timer& timer) { return {name, {}, {}, &timer}; }
};

// What a form class made from a description names: its handlers' type, and
// the fields its components go into, each by its component's name.
template <class Object, class Timer>
class DescribedFormParts {
protected:
  using Handler = FormHandler<Object>;
  using Handlers = FormHandlers<Object>;
  using ComponentField = FormComponentField<Object, Timer>;
  template <class Field>
  static ComponentField Component(const char* name, Field& field) {
    return ComponentField::For(name, field);
  }
};

// The timer field of the form class that a button's record names as the
// timer it reads as pressed while; throws EResNotFound when the class has
// no timer of that name.
template <class Field>
auto& TimerNamed(const std::vector<Field>& fields, const DescribedComponent& component) {
  const std::string& name = component.pressed_while;
  for (const Field& field : fields)
    if (field.name == name && field.timer) return *field.timer;
  throw EResNotFound(component.name + ".AccessiblePressedWhile: no timer " + name);
}

// The control in the form class's field of the component's name; throws
// EResNotFound when the class has no control of that name, or its field
// holds none.
template <class Field>
auto& ControlNamed(const std::vector<Field>& fields, const std::string& name) {
  for (const Field& field : fields)
    if (field.name == name && field.get)
      if (auto* control = field.get()) return *control;
  throw EResNotFound("Component " + name + ": no control of that name in the form");
}

// The controls a form made, in the description's order, each with its name
// and place: for the makers of the controls after it (a spinner's
// Associate) and for what the layer does once all are made (tab order,
// rectangles kept clear of the figure).
template <class Control>
class MadeControls {
public:
  struct Made {
    std::string name;
    DescribedPlace place;
    std::unique_ptr<Control> control;
  };

  const std::vector<Made>& All() const { return made_; }
  int Count() const { return static_cast<int>(made_.size()); }
  void Add(Made made) { made_.push_back(std::move(made)); }
  void Clear() { made_.clear(); }

  // The field of class Wanted that a spinner's record is attached to
  // (Associate), made before it; throws EResNotFound when there is none.
  template <class Wanted>
  Wanted& Associated(const DescribedComponent& spinner) const {
    const std::string& name = spinner.associate;
    const auto found = std::find_if(made_.begin(), made_.end(), [&](const Made& m) { return m.name == name; });
    auto* wanted = found == made_.end() ? nullptr : dynamic_cast<Wanted*>(found->control.get());
    if (!wanted) throw EResNotFound(spinner.name + ".Associate: no field " + name);
    return *wanted;
  }

private:
  std::vector<Made> made_;
};

// A component as its maker gets it: its record, its id, the handler its
// click names (empty: none), the timer it reads as pressed while (none:
// null), each already found in the form class, and what assistive
// technology is told of it (accessible_description.h; a bare field where
// the description has a fault further on, which stops the load).
template <class Object, class Timer>
struct ComponentToMake {
  const DescribedComponent& described;
  int id;
  FormHandler<Object> on_click;
  Timer* pressed_while = nullptr;
  AccessibleDescription accessible = {};
};

// A layer's maker of the controls of one class: turns the record into its
// control, at its place, with its id.
template <class Control, class Object, class Timer, class Context>
using ControlMaker = std::unique_ptr<Control> (*)(const ComponentToMake<Object, Timer>& component, Context& context);

// Each component of the description, read into its record, into its field
// of the form class, the controls numbered from first_id on and kept in
// made. Every field must be filled.
template <class Control, class Object, class Timer, class Context>
void LoadComponents(const FormDescription& description, const std::vector<FormComponentField<Object, Timer>>& fields,
                    const FormHandlers<Object>& handlers,
                    const std::map<std::string, ControlMaker<Control, Object, Timer, Context>>& makers,
                    Context& context, MadeControls<Control>& made, int first_id) {
  using Field = FormComponentField<Object, Timer>;
  // Made from every record at once (a field is a spin button by the spinner
  // after it). A description with a fault has none: the loop below stops
  // at its first fault, in the description's order, before any is needed.
  std::vector<AccessibleDescription> accessible;
  try {
    accessible = DescribeAccessibly(description);
  } catch (const Exception&) {
  }
  std::vector<bool> filled(fields.size());
  for (const FormObject& object : description.components) {
    const auto field = std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return f.name == object.name; });
    if (field == fields.end())
      throw EResNotFound("Component " + object.name + " has no field in " + description.form.class_name);
    filled[field - fields.begin()] = true;
    if (object.class_name == "TTimer" && !field->timer) ThrowWrongComponentClass(object.name);
    const DescribedComponent component = ReadComponent(object);
    if (component.kind == DescribedComponent::Kind::Timer) {
      Timer& timer = *field->timer;
      timer.SetInterval(component.interval_ms);
      if (const auto* handler = FindHandler(handlers, component.name, "OnTimer", component.on_timer))
        timer.OnTimer = [handler = *handler](auto* sender) { handler(sender); };
      timer.SetEnabled(component.enabled);
      continue;
    }
    const auto maker = makers.find(object.class_name);
    if (maker == makers.end()) throw EResNotFound("Class " + object.class_name + " not found");
    if (!field->set) ThrowWrongComponentClass(object.name);
    ComponentToMake<Object, Timer> to_make{component, first_id + made.Count(), {}, nullptr, {}};
    if (const AccessibleDescription* told = DescriptionOf(accessible, component.name)) to_make.accessible = *told;
    if (const auto* handler = FindHandler(handlers, component.name, "OnClick", component.on_click))
      to_make.on_click = *handler;
    if (!component.pressed_while.empty()) to_make.pressed_while = &TimerNamed(fields, component);
    std::unique_ptr<Control> control = maker->second(to_make, context);
    field->set(control.get());
    made.Add({object.name, component.place, std::move(control)});
  }
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (!filled[i])
      throw EResNotFound(description.form.class_name + "." + fields[i].name + ": no component in the form description");
}
