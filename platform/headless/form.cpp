// Forms from their descriptions: one maker per control class, each reading
// the properties its class has; a property no maker reads is an error. Places
// are read and kept but mean nothing without a screen.
#include "platform/bit_btn.h"
#include "platform/button.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/up_down.h"
#include "runtime/custom_application.h"
#include "runtime/embedded_resources.h"
#include "runtime/exceptions.h"
#include "runtime/form_description.h"
#include "runtime/form_loader.h"

namespace {

using Handler = FormHandler<TObject>;

// What a control's maker needs beyond the control's own description.
struct LoadContext {
  const FormHandlers<TObject>& handlers;
  const MadeControls<TControl>& made;  // the controls made so far
  const std::vector<FormComponentField<TObject, TTimer>>& fields;
};

// The names assistive technology reads (AccessibleName, Language): taken
// and left here; a platform with a screen reader gives them to its controls.
void TakeAccessibleName(const FormObject& object) { (void)AccessibleName(object); }

std::unique_ptr<TControl> MakeEdit(const FormObject& object, const DescribedPlace&, int, LoadContext&) {
  TakeAccessibleName(object);
  auto edit = std::make_unique<TEdit>();
  edit->SetText(object.Text("Text"));
  return edit;
}

std::unique_ptr<TControl> MakeUpDown(const FormObject& object, const DescribedPlace&, int, LoadContext& context) {
  object.OneOf("Wrap", {"False"});  // the spinner stops at its ends
  TakeAccessibleName(object);
  auto spinner = std::make_unique<TUpDown>(object.Integer("Min"), object.Integer("Max"), object.Integer("Position"));
  if (object.Has("Associate")) spinner->Associate(&context.made.Named<TEdit>(object, "Associate"));
  return spinner;
}

template <class Button>
std::unique_ptr<Button> MakeClickable(const FormObject& object, LoadContext& context) {
  TakeAccessibleName(object);
  auto button = std::make_unique<Button>();
  if (const Handler* handler = FindHandler(context.handlers, object, "OnClick")) button->OnClick = Dispatched(*handler);
  return button;
}

std::unique_ptr<TControl> MakeButton(const FormObject& object, const DescribedPlace&, int, LoadContext& context) {
  // A toggle's timer must be the form's; nobody reads out whether it is pressed.
  if (object.Has("AccessiblePressedWhile")) TimerNamed(context.fields, object, "AccessiblePressedWhile");
  auto button = MakeClickable<TButton>(object, context);
  button->SetText(object.Text("Caption"));
  return button;
}

std::unique_ptr<TControl> MakeBitBtn(const FormObject& object, const DescribedPlace&, int, LoadContext& context) {
  object.Accept("Glyph");  // a glyph nobody sees
  object.OneOf("NumGlyphs", {"1", "2"});
  return MakeClickable<TBitBtn>(object, context);
}

const std::map<std::string, ControlMaker<TControl, LoadContext>> ControlMakers{
    {"TEdit", MakeEdit},
    {"TUpDown", MakeUpDown},
    {"TButton", MakeButton},
    {"TBitBtn", MakeBitBtn},
};

}  // namespace

void TForm::Close() {
  visible_ = false;
  if (OnClose) OnClose();
}

void TForm::DoCreate() {
  if (on_create_) on_create_(this);
}

void TForm::Load(const std::string& resource, const std::vector<ComponentField>& fields, const Handlers& handlers) {
  const FormDescription description = ParseFormDescription(ResourceText(resource));
  const FormObject& form = description.form;
  // No screen: no position, look or resolution to apply.
  for (const char* setting : {"Left", "Top", "PixelsPerInch", "Font.Height", "Caption", "Font.Name"}) form.Accept(setting);
  form.AcceptIfPresent("Language");
  CheckFormLook(form);
  width_ = form.Integer("ClientWidth");
  height_ = form.Integer("ClientHeight");
  if (const Handler* handler = FindHandler(handlers, form, "OnCreate")) on_create_ = *handler;
  form.CheckEveryPropertyRead();

  LoadContext context{handlers, controls_, fields};
  LoadComponents(description, fields, handlers, ControlMakers, context, controls_, 1);
}
