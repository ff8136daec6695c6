// Forms from their descriptions: one maker per control class, each turning
// a component's record (runtime/described_component.h) into its control.
// Places are kept but mean nothing without a screen.
#include "platform/bit_btn.h"
#include "platform/button.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "platform/up_down.h"
#include "runtime/custom_application.h"
#include "runtime/embedded_resources.h"
#include "runtime/exceptions.h"
#include "runtime/form_description.h"
#include "runtime/form_loader.h"

namespace {

using Handler = FormHandler<TObject>;
using ToMake = ComponentToMake<TObject, TTimer>;

// What a control's maker needs beyond the control's own record.
struct LoadContext {
  const MadeControls<TControl>& made;  // the controls made so far
};

// The names assistive technology reads, and which timer a toggle reads as
// pressed while, mean nothing here: no screen reader.
std::unique_ptr<TControl> MakeEdit(const ToMake& c, LoadContext&) {
  auto edit = std::make_unique<TEdit>();
  edit->SetText(c.described.text);
  return edit;
}

std::unique_ptr<TControl> MakeUpDown(const ToMake& c, LoadContext& context) {
  const DescribedComponent& d = c.described;
  auto spinner = std::make_unique<TUpDown>(d.min, d.max, d.position);
  if (!d.associate.empty()) spinner->Associate(&context.made.Associated<TEdit>(d));
  return spinner;
}

template <class Button>
std::unique_ptr<Button> MakeClickable(const ToMake& c) {
  auto button = std::make_unique<Button>();
  if (c.on_click) button->OnClick = Dispatched(c.on_click);
  return button;
}

std::unique_ptr<TControl> MakeButton(const ToMake& c, LoadContext&) {
  auto button = MakeClickable<TButton>(c);
  button->SetText(c.described.text);
  return button;
}

// A glyph nobody sees.
std::unique_ptr<TControl> MakeBitBtn(const ToMake& c, LoadContext&) { return MakeClickable<TBitBtn>(c); }

const std::map<std::string, ControlMaker<TControl, TObject, TTimer, LoadContext>> ControlMakers{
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

  LoadContext context{controls_};
  LoadComponents(description, fields, handlers, ControlMakers, context, controls_, 1);
}
