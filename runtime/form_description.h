// The form description that the Windows program keeps in its resources: a
// small text format of our own, pixel-exact at its design resolution. The
// first object is the form, the others its components in creation order:
//
//   Form1: TForm1          an object: its name and class, at the line's start
//     Left 275             a property: its name and value, indented
//     Caption "Form1"      strings in double quotes, UTF-8, \" and \\ escaped
//
// Lines starting with "#" are comments. A reader marks each property it
// reads, so that one it never asks for (a typo such as "OnClik") is an
// error, not a silent no-op.
#pragma once

#include "runtime/exceptions.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct FormObject {
  std::string name;
  std::string class_name;
  std::map<std::string, std::string> properties;  // strings without their quotes

  // A property's value, marked as read; throws EResNotFound when it is
  // missing, EConvertError when an integer does not convert, and
  // EReadError when a truth value is neither True nor False.
  const std::string& Text(const std::string& property) const;
  int Integer(const std::string& property) const;
  bool Boolean(const std::string& property) const;
  bool Has(const std::string& property) const { return properties.count(property) != 0; }

  // Reads a setting whose value must be one of those the program's forms
  // take; throws EReadError naming the object, the property and the value
  // otherwise. Returns the value read.
  const std::string& OneOf(const std::string& property, std::initializer_list<std::string_view> accepted) const;

  // Throws EReadError naming the object and the first property that no
  // reader has asked for.
  void CheckEveryPropertyRead() const;

private:
  mutable std::set<std::string> read_;
};

struct FormDescription {
  FormObject form;
  std::vector<FormObject> components;
};

// Throws EConvertError, naming the line, for text that is no form description.
FormDescription ParseFormDescription(std::string_view text);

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
// pointer the loader sets, checked to be of the field's class, or a timer
// object the loader configures. Object and Timer are the platform's.
template <class Object, class Timer>
struct FormComponentField {
  std::string name;
  std::function<void(Object* component)> set;
  Timer* timer = nullptr;

  template <class Control>
  static FormComponentField For(const char* name, Control*& field) {
    return {name, [&field, name](Object* component) {
              field = dynamic_cast<Control*>(component);
              if (!field) ThrowWrongComponentClass(name);
            }};
  }
  static FormComponentField For(const char* name, Timer& timer) { return {name, {}, &timer}; }
};

// Each component of the description into its field of the form class: a
// timer configured in place (its interval, its OnTimer handler, whether it
// runs), any other component made by make_control(object), which returns the
// platform's new control, kept by the form. Every property of each component
// must have been read.
template <class Field, class Handlers, class MakeControl>
void LoadComponents(const FormDescription& description, const std::vector<Field>& fields, const Handlers& handlers,
                    MakeControl make_control) {
  for (const FormObject& object : description.components) {
    const auto field = std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return f.name == object.name; });
    if (field == fields.end())
      throw EResNotFound("Component " + object.name + " has no field in " + description.form.class_name);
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
    auto* control = make_control(object);
    object.CheckEveryPropertyRead();
    if (!field->set) ThrowWrongComponentClass(object.name);
    field->set(control);
  }
}
