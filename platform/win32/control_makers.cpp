// The controls of a form, each made from its description: a property no
// maker reads is an error, so a typo cannot leave a control without its
// handler.
#include "control_makers.h"

#include "platform/bit_btn.h"
#include "platform/button.h"
#include "platform/edit.h"
#include "platform/up_down.h"
#include "runtime/custom_application.h"
#include "accessible.h"

#include <commctrl.h>
#include <oleacc.h>

namespace {

using Handler = FormHandler<TObject>;
using MadeControl = std::unique_ptr<TWinControl>;

MadeControl MakeEdit(const FormObject& object, const DescribedPlace& place, int id, LoadContext& context) {
  auto edit = std::make_unique<TEdit>();
  edit->Create(context.parent, context.Scaled(place), id, context.font, object.Text("Text"));
  MakeAccessible(edit->Handle(), {AccessibleName(object)});
  edit->OnChange = [field = edit->Handle()] { TellValueChanged(field); };
  return edit;
}

MadeControl MakeUpDown(const FormObject& object, const DescribedPlace& place, int id, LoadContext& context) {
  object.OneOf("Wrap", {"False"});  // the spinner stops at its ends
  auto spinner = std::make_unique<TUpDown>();
  spinner->Create(context.parent, context.Scaled(place), id, object.Integer("Min"), object.Integer("Max"),
                  object.Integer("Position"));
  AccessibleTraits traits{AccessibleName(object), ROLE_SYSTEM_SPINBUTTON};
  if (object.Has("Associate")) {
    TEdit& field = context.made.Named<TEdit>(object, "Associate");
    spinner->Associate(&field);
    // The count is one spin box: the field, its value the text, which the
    // arrows step; the arrows, which have the keyboard while the field is
    // greyed, read as the same spin box, with the same value.
    MakeSpinBox(field.Handle());
    traits.value = [&field] { return field.Text(); };
    field.OnChange = [told = std::move(field.OnChange), arrows = spinner->Handle()] {
      if (told) told();
      TellValueChanged(arrows);
    };
    field.OnEnabledChanged = [keyboard = std::move(field.OnEnabledChanged), field = field.Handle()](bool enabled) {
      keyboard(enabled);
      TellStateChanged(field);
    };
  }
  MakeAccessible(spinner->Handle(), std::move(traits));
  return spinner;
}

MadeControl MakeButton(const FormObject& object, const DescribedPlace& place, int id, LoadContext& context) {
  auto button = std::make_unique<TButton>();
  button->Create(context.parent, context.Scaled(place), id, context.font, object.Text("Caption"));
  // Called by its caption; a toggle to assistive technology, pressed while
  // its timer runs, where the description says so.
  AccessibleTraits traits{"", ROLE_SYSTEM_PUSHBUTTON, true};
  if (object.Has("AccessiblePressedWhile")) {
    TTimer& timer = TimerNamed(context.fields, object, "AccessiblePressedWhile");
    traits.pressed = [&timer] { return timer.Running(); };
    timer.WhenRunning([handle = button->Handle()](bool) { TellStateChanged(handle); });
  }
  MakeAccessible(button->Handle(), std::move(traits));
  if (const Handler* handler = FindHandler(context.handlers, object, "OnClick")) button->OnClick = Dispatched(*handler);
  return button;
}

MadeControl MakeBitBtn(const FormObject& object, const DescribedPlace& place, int id, LoadContext& context) {
  auto button = std::make_unique<TBitBtn>();
  button->Create(context.parent, context.Scaled(place), id, object.Text("Glyph"), object.Integer("NumGlyphs"),
                 context.design_dpi, context.dpi);
  MakeAccessible(button->Handle(), {AccessibleName(object), ROLE_SYSTEM_PUSHBUTTON, true});
  if (const Handler* handler = FindHandler(context.handlers, object, "OnClick")) button->OnClick = Dispatched(*handler);
  return button;
}

}  // namespace

const std::map<std::string, ControlMaker<TWinControl, LoadContext>> ControlMakers{
    {"TEdit", MakeEdit},
    {"TUpDown", MakeUpDown},
    {"TButton", MakeButton},
    {"TBitBtn", MakeBitBtn},
};
