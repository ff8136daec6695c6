// Forms from their descriptions: one maker per control class, each turning
// a component's record (runtime/described_component.h) into the page's
// element; their places are the description's, in CSS pixels, which are
// pixels at 96 per inch.
#include "dom.h"
#include "pixel_surface.h"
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
#include "runtime/scaling.h"

#include <cmath>

namespace {

constexpr int CssPixelsPerInch = 96;

using Handler = FormHandler<TObject>;
using ToMake = ComponentToMake<TObject, TTimer>;
using Role = AccessibleDescription::Role;

struct LoadContext {
  int design_dpi;
  const MadeControls<TControl>& made;  // the controls made so far

  int Css(int length) const { return ScaleLength(length, design_dpi, CssPixelsPerInch); }
  PixelRect Css(const DescribedPlace& place) const {
    return {Css(place.left), Css(place.top), Css(place.width), Css(place.height)};
  }
};

// The element, called by its accessible description's name.
void CreateElement(const ToMake& c, const char* kind, const std::string& text, const LoadContext& context) {
  const PixelRect at = context.Css(c.described.place);
  dom::CreateControl(c.id, kind, at.x, at.y, at.width, at.height, text, c.described.place.tab_order,
                     c.accessible.name);
}

std::unique_ptr<TControl> MakeEdit(const ToMake& c, LoadContext& context) {
  CreateElement(c, "edit", c.described.text, context);
  return std::make_unique<TEdit>(c.id);
}

std::unique_ptr<TControl> MakeUpDown(const ToMake& c, LoadContext& context) {
  const DescribedComponent& d = c.described;
  auto spinner = std::make_unique<TUpDown>(c.id, d.min, d.max, d.position);
  CreateElement(c, "updown", "", context);
  if (!d.associate.empty()) {
    TEdit& field = context.made.Associated<TEdit>(d);
    spinner->Associate(&field);
    // The arrows, their field's parts: with it one ARIA spin button.
    if (c.accessible.role == Role::SpinArrows) dom::Spin(field.Id(), c.id, d.min, d.max);
  }
  return spinner;
}

template <class Button>
std::unique_ptr<TControl> MakeButtonOf(const char* kind, const std::string& text, const ToMake& c,
                                       LoadContext& context) {
  auto button = std::make_unique<Button>(c.id);
  CreateElement(c, kind, text, context);
  if (c.on_click) button->OnClick = Dispatched(c.on_click);
  return button;
}

std::unique_ptr<TControl> MakeButton(const ToMake& c, LoadContext& context) {
  auto button = MakeButtonOf<TButton>("button", c.described.text, c, context);
  // A toggle to assistive technology (aria-pressed), pressed while its timer runs.
  if (TTimer* timer = c.pressed_while; timer && c.accessible.role == Role::ToggleButton) {
    dom::SetPressed(c.id, timer->Running());
    timer->WhenRunning([id = c.id](bool running) { dom::SetPressed(id, running); });
  }
  return button;
}

// The glyph strip's images are the site's files GLYPH-0.png (normal) and
// GLYPH-1.png (disabled), made from it at build time.
std::unique_ptr<TControl> MakeBitBtn(const ToMake& c, LoadContext& context) {
  return MakeButtonOf<TBitBtn>("bitbtn", c.described.glyph, c, context);
}

const std::map<std::string, ControlMaker<TControl, TObject, TTimer, LoadContext>> ControlMakers{
    {"TEdit", MakeEdit},
    {"TUpDown", MakeUpDown},
    {"TButton", MakeButton},
    {"TBitBtn", MakeBitBtn},
};

}  // namespace

TForm::TForm() = default;

TForm::~TForm() = default;

void TForm::Load(const std::string& resource, const std::vector<ComponentField>& fields, const Handlers& handlers) {
  const FormDescription description = ParseFormDescription(ResourceText(resource));
  const FormObject& form = description.form;
  // A page has no screen position of its own: the page lays the form out.
  form.Accept("Left");
  form.Accept("Top");
  CheckFormLook(form);  // a box without frame or caption, the page's button face behind the canvas too
  form.Accept("Font.Name");                // the page's own sans-serif face, at the style sheet's size
  form.Accept("Font.Height");
  LoadContext context{form.Integer("PixelsPerInch"), controls_};
  css_width_ = context.Css(form.Integer("ClientWidth"));
  css_height_ = context.Css(form.Integer("ClientHeight"));
  dom::CreateForm(css_width_, css_height_, form.Text("Caption"),
                  form.Has("Language") ? form.Text("Language") : std::string());
  if (const Handler* handler = FindHandler(handlers, form, "OnCreate")) on_create_ = *handler;
  form.CheckEveryPropertyRead();

  LoadComponents(description, fields, handlers, ControlMakers, context, controls_, 1);
  for (const auto& made : controls_.All()) control_rects_.push_back(context.Css(made.place));
  Rescale(dom::DevicePixelRatio());
}

void TForm::Rescale(double device_pixel_ratio) {
  const auto device = [&](int css) { return static_cast<int>(std::lround(css * device_pixel_ratio)); };
  // The controls' rectangles, rounded outward: no line pixel ever shows
  // beneath an element's edge.
  std::vector<PixelRect> kept_off;
  for (const PixelRect& r : control_rects_) {
    const int left = static_cast<int>(std::floor(r.x * device_pixel_ratio));
    const int top = static_cast<int>(std::floor(r.y * device_pixel_ratio));
    const int right = static_cast<int>(std::ceil((r.x + r.width) * device_pixel_ratio));
    const int bottom = static_cast<int>(std::ceil((r.y + r.height) * device_pixel_ratio));
    kept_off.push_back({left, top, right - left, bottom - top});
  }
  Canvas.Rebuild(device(css_width_), device(css_height_), kept_off);
}

void TForm::Show() {
  visible_ = true;
  dom::ShowForm(true);
}

void TForm::Close() {
  visible_ = false;
  dom::ShowForm(false);
  if (OnClose) OnClose();
}

void TForm::DoCreate() {
  if (on_create_) on_create_(this);
}

void TForm::Clicked(int id) {
  for (const auto& made : controls_.All())
    if (made.control->Id() == id)
      if (auto* button = dynamic_cast<TButton*>(made.control.get()); button && button->OnClick) button->OnClick(button);
}

void TForm::Stepped(int id, int delta) {
  for (const auto& made : controls_.All()) {
    if (auto* spinner = dynamic_cast<TUpDown*>(made.control.get())) {
      // The spinner's own arrows, or Up and Down in the field it steps.
      if (spinner->Id() == id || (spinner->Associated() && spinner->Associated()->Id() == id)) spinner->Step(delta);
    }
  }
}
