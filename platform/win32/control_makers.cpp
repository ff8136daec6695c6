// The controls of a form, each made from its component's record
// (runtime/described_component.h), which holds every check of the
// description.
#include "control_makers.h"

#include "platform/bit_btn.h"
#include "platform/button.h"
#include "platform/edit.h"
#include "platform/up_down.h"
#include "runtime/custom_application.h"
#include "accessible.h"

#include <commctrl.h>

namespace {

using MadeControl = std::unique_ptr<TWinControl>;
using ToMake = ComponentToMake<TObject, TTimer>;

MadeControl MakeEdit(const ToMake& c, LoadContext& context) {
  const DescribedComponent& d = c.described;
  auto edit = std::make_unique<TEdit>();
  edit->Create(context.parent, context.Scaled(d.place), c.id, context.font, d.text);
  MakeAccessible(edit->Handle(), TraitsOf(c.accessible));
  edit->OnChange = [field = edit->Handle()] { TellValueChanged(field); };
  return edit;
}

MadeControl MakeUpDown(const ToMake& c, LoadContext& context) {
  const DescribedComponent& d = c.described;
  auto spinner = std::make_unique<TUpDown>();
  spinner->Create(context.parent, context.Scaled(d.place), c.id, d.min, d.max, d.position);
  AccessibleTraits traits = TraitsOf(c.accessible);
  if (!d.associate.empty()) {
    TEdit& field = context.made.Associated<TEdit>(d);
    spinner->Associate(&field);
    // The count is one spin box: the field, its value the text, which the
    // arrows step; the arrows, which have the keyboard while the field is
    // greyed, read as the same spin box, with the same value.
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

MadeControl MakeButton(const ToMake& c, LoadContext& context) {
  const DescribedComponent& d = c.described;
  auto button = std::make_unique<TButton>();
  button->Create(context.parent, context.Scaled(d.place), c.id, context.font, d.text);
  // A toggle to assistive technology, pressed while its timer runs, where
  // the description says so.
  AccessibleTraits traits = TraitsOf(c.accessible);
  if (TTimer* timer = c.pressed_while) {
    traits.pressed = [timer] { return timer->Running(); };
    timer->WhenRunning([handle = button->Handle()](bool) { TellStateChanged(handle); });
  }
  MakeAccessible(button->Handle(), std::move(traits));
  if (c.on_click) button->OnClick = Dispatched(c.on_click);
  return button;
}

MadeControl MakeBitBtn(const ToMake& c, LoadContext& context) {
  const DescribedComponent& d = c.described;
  auto button = std::make_unique<TBitBtn>();
  button->Create(context.parent, context.Scaled(d.place), c.id, d.glyph, d.glyph_count, context.design_dpi,
                 context.dpi);
  MakeAccessible(button->Handle(), TraitsOf(c.accessible));
  if (c.on_click) button->OnClick = Dispatched(c.on_click);
  return button;
}

}  // namespace

const std::map<std::string, ControlMaker<TWinControl, TObject, TTimer, LoadContext>> ControlMakers{
    {"TEdit", MakeEdit},
    {"TUpDown", MakeUpDown},
    {"TButton", MakeButton},
    {"TBitBtn", MakeBitBtn},
};
