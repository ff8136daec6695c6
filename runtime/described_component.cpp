// Each class's properties, read from a component's description once and
// checked there.
#include "runtime/described_component.h"

#include "runtime/exceptions.h"

namespace {

// Turns a parsed FormObject into a typed record, branching on its class name. ReadComponent
// fetches each property through FormObject's accessors, which also note that it was read;
// ReadControl does this for the properties that all visible controls share. Optional properties go
// through TextIfPresent and become empty strings when absent, while a missing mandatory one
// throws. The closing check refuses whatever was not read, so a property newly allowed for a class
// has to be read here even if nothing uses it.
std::string TextIfPresent(const FormObject& object, const std::string& property) {
  return object.Has(property) ? object.Text(property) : std::string();
}

// A value outside what the program takes, named as OneOf names one.
[[noreturn]] void ThrowOutOfRange(const FormObject& object, const std::string& property) {
  // Quotes the property's text as the description has it, not the converted integer, so a
  // hexadecimal value appears as it was written.
  throw EReadError(object.name + "." + property + ": value " + object.Text(property) +
                   " is not one this program takes");
}

// Place values are mandatory, the accessible name and click handler optional. The five integers
// must stay in the order of DescribedPlace's fields, since they are assigned by position.
void ReadControl(const FormObject& object, DescribedComponent& component) {
  component.place = {object.Integer("Left"), object.Integer("Top"), object.Integer("Width"), object.Integer("Height"),
                     object.Integer("TabOrder")};
  component.accessible_name = TextIfPresent(object, "AccessibleName");
  component.on_click = TextIfPresent(object, "OnClick");
}

}  // namespace

DescribedComponent ReadComponent(const FormObject& object) {
  DescribedComponent component;
  component.name = object.name;
  component.class_name = object.class_name;
  const std::string& class_name = object.class_name;
  if (class_name == "TTimer") {
    component.kind = DescribedComponent::Kind::Timer;
    component.interval_ms = object.Integer("Interval");
    component.enabled = object.Boolean("Enabled");
    component.on_timer = TextIfPresent(object, "OnTimer");
  } else if (class_name == "TEdit") {
    component.kind = DescribedComponent::Kind::Edit;
    ReadControl(object, component);
    component.text = object.Text("Text");
  } else if (class_name == "TUpDown") {
    component.kind = DescribedComponent::Kind::UpDown;
    ReadControl(object, component);
    // The result is dropped, but the call is needed: it refuses any other value and marks Wrap as
    // read, without which CheckEveryPropertyRead would reject the property.
    object.OneOf("Wrap", {"False"});  // the spinner stops at its ends
    component.associate = TextIfPresent(object, "Associate");
    component.min = object.Integer("Min");
    component.max = object.Integer("Max");
    // Checked before the position, because no position could fit a reversed range and the error
    // would then name the wrong property. Min equal to Max is allowed.
    if (component.max < component.min) ThrowOutOfRange(object, "Max");
    component.position = object.Integer("Position");
    if (component.position < component.min || component.position > component.max)
      ThrowOutOfRange(object, "Position");
  } else if (class_name == "TButton") {
    component.kind = DescribedComponent::Kind::Button;
    ReadControl(object, component);
    component.text = object.Text("Caption");
    component.pressed_while = TextIfPresent(object, "AccessiblePressedWhile");
    component.press_action = TextIfPresent(object, "AccessibleAction");
  } else if (class_name == "TBitBtn") {
    component.kind = DescribedComponent::Kind::BitBtn;
    ReadControl(object, component);
    component.glyph = object.Text("Glyph");
    component.press_action = TextIfPresent(object, "AccessibleAction");
    // The normal image, and the disabled one beside it.
    component.glyph_count = object.OneOf("NumGlyphs", {"1", "2"}) == "1" ? 1 : 2;
  } else {
    throw EResNotFound("Class " + class_name + " not found");
  }
  // Has to come after the last read of every branch, or properties still to be read would be
  // reported as unknown.
  object.CheckEveryPropertyRead();
  return component;
}
