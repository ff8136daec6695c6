// The form loader's rules that need no template.
#include "runtime/form_loader.h"

void ThrowWrongComponentClass(const std::string& name) {
  throw EResNotFound("Component " + name + " is of another class");
}

void CheckFormLook(const FormObject& form) {
  form.OneOf("BorderStyle", {"bsNone"});
  form.OneOf("Color", {"clBtnFace"});
  form.OneOf("Font.Charset", {"DEFAULT_CHARSET"});
  form.OneOf("Font.Color", {"clWindowText"});
}
