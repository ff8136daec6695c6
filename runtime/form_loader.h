// Making a form's components from its description, the same on every layer
// that reads one. Each component goes into the form class's field of its
// name: a timer is configured in place, any other control is made by its
// class's maker (the layer's own), given the next id and kept by name for
// the components after it. Where the description and the form class
// disagree, start-up fails with a message that names the difference: a
// component with no field, a field no component fills, a class no maker
// makes, a component of another class than its field, an event whose
// handler the class lacks, a property nobody reads.
#pragma once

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

// What the description calls the control for assistive technology (its
// AccessibleName); empty where it names nothing, and the platform's own
// name of the control stands (a button's caption).
std::string AccessibleName(const FormObject& object);

// The form's settings that every layer shows the same way, each the one
// value the program uses: no border or caption (bsNone), the button face
// behind it (clBtnFace), the font's default character set, its text in
// the window-text colour. Throws EReadError for any other value.
void CheckFormLook(const FormObject& form);

// The handler that an event of the object names (its OnClick, say), from a
// form class's handlers by name; null when the description names none.
// Throws EResNotFound when the form class has no handler of that name.
template <class Handlers>
const typename Handlers::mapped_type* FindHandler(const Handlers& handlers, const FormObject& object,
                                                  const char* event) {
  if (!object.Has(event)) return nullptr;
  const auto found = handlers.find(object.Text(event));
  if (found == handlers.end()) throw EResNotFound(object.name + "." + event + ": no handler " + object.Text(event));
  return &found->second;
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

// The timer field of the form class that the object's property names (a
// button that reads as pressed while it runs, say); throws EResNotFound
// when the class has no timer of that name.
template <class Field>
auto& TimerNamed(const std::vector<Field>& fields, const FormObject& object, const std::string& property) {
  const std::string& name = object.Text(property);
  for (const Field& field : fields)
    if (field.name == name && field.timer) return *field.timer;
  throw EResNotFound(object.name + "." + property + ": no timer " + name);
}

// The control in the form class's field of the object's name; throws
// EResNotFound when the class has no control of that name, or its field
// holds none.
template <class Field>
auto& ControlNamed(const std::vector<Field>& fields, const FormObject& object) {
  for (const Field& field : fields)
    if (field.name == object.name && field.get)
      if (auto* control = field.get()) return *control;
  throw EResNotFound("Component " + object.name + ": no control of that name in the form");
}

// Where a control stands in its description: its rectangle in the
// description's design pixels, and its place in the tab order.
struct DescribedPlace {
  int left, top, width, height, tab_order;
};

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

  // The control of class Wanted that the object's property names, made
  // before it; throws EResNotFound when there is none.
  template <class Wanted>
  Wanted& Named(const FormObject& object, const std::string& property) const {
    const std::string& name = object.Text(property);
    const auto found = std::find_if(made_.begin(), made_.end(), [&](const Made& m) { return m.name == name; });
    auto* wanted = found == made_.end() ? nullptr : dynamic_cast<Wanted*>(found->control.get());
    if (!wanted) throw EResNotFound(object.name + "." + property + ": no field " + name);
    return *wanted;
  }

private:
  std::vector<Made> made_;
};

// A layer's maker of the controls of one class: reads the properties its
// class has and makes the control at its place, with its id.
template <class Control, class Context>
using ControlMaker = std::unique_ptr<Control> (*)(const FormObject& object, const DescribedPlace& place, int id,
                                                  Context& context);

// Each component of the description into its field of the form class, the
// controls numbered from first_id on and kept in made. Every property of each
// component must be read, and every field filled.
template <class Control, class Context, class Field, class Handlers>
void LoadComponents(const FormDescription& description, const std::vector<Field>& fields, const Handlers& handlers,
                    const std::map<std::string, ControlMaker<Control, Context>>& makers, Context& context,
                    MadeControls<Control>& made, int first_id) {
  std::vector<bool> filled(fields.size());
  for (const FormObject& object : description.components) {
    const auto field = std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return f.name == object.name; });
    if (field == fields.end())
      throw EResNotFound("Component " + object.name + " has no field in " + description.form.class_name);
    filled[field - fields.begin()] = true;
    if (object.class_name == "TTimer") {
      if (!field->timer) ThrowWrongComponentClass(object.name);
      auto& timer = *field->timer;
      timer.SetInterval(object.Integer("Interval"));
      if (const auto* handler = FindHandler(handlers, object, "OnTimer"))
        timer.OnTimer = [handler = *handler](auto* sender) { handler(sender); };
      timer.SetEnabled(object.Boolean("Enabled"));
      object.CheckEveryPropertyRead();
      continue;
    }
    const auto maker = makers.find(object.class_name);
    if (maker == makers.end()) throw EResNotFound("Class " + object.class_name + " not found");
    if (!field->set) ThrowWrongComponentClass(object.name);
    const DescribedPlace place{object.Integer("Left"), object.Integer("Top"), object.Integer("Width"),
                               object.Integer("Height"), object.Integer("TabOrder")};
    std::unique_ptr<Control> control = maker->second(object, place, first_id + made.Count(), context);
    object.CheckEveryPropertyRead();
    field->set(control.get());
    made.Add({object.name, place, std::move(control)});
  }
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (!filled[i])
      throw EResNotFound(description.form.class_name + "." + fields[i].name + ": no component in the form description");
}
