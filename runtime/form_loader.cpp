// The form loader's rules that need no template.
#include "runtime/form_loader.h"

void ThrowWrongComponentClass(const std::string& name) {
  throw EResNotFound("Component " + name + " is of another class");
}

std::string AccessibleName(const FormObject& object) {
  return object.Has("AccessibleName") ? object.Text("AccessibleName") : std::string();
}

void CheckFormLook(const FormObject& form) {
  form.OneOf("BorderStyle", {"bsNone"});
  form.OneOf("Color", {"clBtnFace"});
  form.OneOf("Font.Charset", {"DEFAULT_CHARSET"});
  form.OneOf("Font.Color", {"clWindowText"});
}
