// Forms from their descriptions: the window first, then one maker per
// control class, each reading the properties its class has; a property no
// maker reads is an error, so a typo cannot leave a control without its
// handler.
#include "platform/form.h"

#include "platform/bit_btn.h"
#include "platform/button.h"
#include "platform/edit.h"
#include "platform/timer.h"
#include "platform/up_down.h"
#include "runtime/custom_application.h"
#include "runtime/exceptions.h"
#include "runtime/form_description.h"
#include "runtime/form_loader.h"
#include "runtime/scaling.h"
#include "accessible.h"
#include "wide_text.h"

#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>

namespace {

constexpr int FirstControlId = 100;  // clear of IDOK and IDCANCEL, which dialog keys send

using Handler = std::function<void(TObject*)>;
using Handlers = std::map<std::string, Handler>;

std::string ResourceText(const std::string& name) {
  const std::wstring wide_name = WideFromUtf8(name);
  HRSRC found = FindResourceW(nullptr, wide_name.c_str(), RT_RCDATA);
  HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) throw EResNotFound("Resource " + name + " not found");
  return std::string(static_cast<const char*>(data), SizeofResource(nullptr, found));
}

// The system's resolution, which the program's windows are scaled to: the
// manifest declares the program aware of it, not of each monitor's.
int SystemDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

// What a control's maker needs beyond the control's own description.
struct LoadContext {
  HWND parent;
  HFONT font;
  int design_dpi, dpi;
  const Handlers& handlers;
  const MadeControls<TWinControl>& made;  // the controls made so far
  const std::vector<FormComponentField<TObject, TTimer>>& fields;

  ControlPlace Scaled(const DescribedPlace& place) const {
    const auto scale = [this](int length) { return ScaleLength(length, design_dpi, dpi); };
    return {scale(place.left), scale(place.top), scale(place.width), scale(place.height)};
  }
};

using MadeControl = std::unique_ptr<TWinControl>;

// What the description calls the control for assistive technology; empty
// where it names nothing (the proxy's own name stands).
std::string AccessibleName(const FormObject& object) {
  return object.Has("AccessibleName") ? object.Text("AccessibleName") : std::string();
}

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

const std::map<std::string, ControlMaker<TWinControl, LoadContext>> ControlMakers{
    {"TEdit", MakeEdit},
    {"TUpDown", MakeUpDown},
    {"TButton", MakeButton},
    {"TBitBtn", MakeBitBtn},
};

}  // namespace

TForm::~TForm() {
  controls_.Clear();
  if (handle_ && IsWindow(handle_)) {
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);  // no more messages to a form that is going
    DestroyWindow(handle_);
  }
  if (font_) DeleteObject(font_);
}

int TForm::Width() const {
  RECT client;
  GetClientRect(handle_, &client);
  return client.right;
}

int TForm::Height() const {
  RECT client;
  GetClientRect(handle_, &client);
  return client.bottom;
}

bool TForm::Visible() const { return handle_ && IsWindowVisible(handle_); }

void TForm::Close() {
  ShowWindow(handle_, SW_HIDE);
  if (OnClose) OnClose();
}

void TForm::DoCreate() {
  if (on_create_) on_create_(this);
}

void TForm::Load(const std::string& resource, const std::vector<ComponentField>& fields, const Handlers& handlers) {
  LoadFromText(ResourceText(resource), fields, handlers);
}

void TForm::CreateWindowFor(const FormDescription& description, int dpi) {
  const FormObject& form = description.form;
  const int design_dpi = form.Integer("PixelsPerInch");
  const auto scale = [&](int length) { return ScaleLength(length, design_dpi, dpi); };
  form.OneOf("BorderStyle", {"bsNone"});  // a pop-up window: no caption, frame or border
  form.OneOf("Color", {"clBtnFace"});     // the class's background brush below

  const std::wstring class_name = WideFromUtf8(form.class_name);
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.style = CS_OWNDC;  // one device context for the window's life: the tick draws on it
  window_class.lpfnWndProc = reinterpret_cast<WNDPROC>(&TForm::WindowProc);
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hIcon = LoadIconW(window_class.hInstance, L"MAINICON");
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = class_name.c_str();
  RegisterClassExW(&window_class);

  // No border: the window's outer size is its client size. Its position
  // stays where the description puts it.
  handle_ = CreateWindowExW(WS_EX_APPWINDOW, class_name.c_str(), WideFromUtf8(form.Text("Caption")).c_str(),
                            WS_POPUP | WS_CLIPCHILDREN, form.Integer("Left"), form.Integer("Top"),
                            scale(form.Integer("ClientWidth")), scale(form.Integer("ClientHeight")), nullptr, nullptr,
                            window_class.hInstance, this);
  if (!handle_) throw EOutOfResources("Error creating window");
  device_context_ = GetDC(handle_);

  // The controls draw their text in the system's window-text colour.
  form.OneOf("Font.Color", {"clWindowText"});
  form.OneOf("Font.Charset", {"DEFAULT_CHARSET"});
  // A negative height asks for the characters' height, not the cell's: it
  // stays negative when scaled.
  font_ = CreateFontW(-scale(-form.Integer("Font.Height")), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                      WideFromUtf8(form.Text("Font.Name")).c_str());
}

void TForm::LoadFromText(const std::string& text, const std::vector<ComponentField>& fields,
                         const Handlers& handlers) {
  const FormDescription description = ParseFormDescription(text);
  const FormObject& form = description.form;
  form.AcceptIfPresent("Language");  // Windows reads out the text as it stands
  const int dpi = SystemDpi();
  CreateWindowFor(description, dpi);
  if (const Handler* handler = FindHandler(handlers, form, "OnCreate")) on_create_ = *handler;
  form.CheckEveryPropertyRead();

  LoadContext context{handle_, font_, form.Integer("PixelsPerInch"), dpi, handlers, controls_, fields};
  LoadComponents(description, fields, handlers, ControlMakers, context, controls_, FirstControlId);

  // Tab goes through the controls in their z-order, top first: each in tab
  // order goes to the bottom.
  std::vector<const MadeControls<TWinControl>::Made*> tab_order;
  for (const auto& made : controls_.All()) tab_order.push_back(&made);
  std::stable_sort(tab_order.begin(), tab_order.end(),
                   [](const auto* a, const auto* b) { return a->place.tab_order < b->place.tab_order; });
  for (const auto* made : tab_order)
    SetWindowPos(made->control->Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

std::intptr_t __stdcall TForm::WindowProc(HWND window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<TForm*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    form->handle_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<TForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!form) return DefWindowProcW(window, message, wparam, lparam);
  return form->Message(message, wparam, lparam);
}

std::intptr_t TForm::Message(unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  const auto control_of = [this](HWND child) -> TWinControl* {
    for (const auto& made : controls_.All())
      if (made.control->Handle() == child) return made.control.get();
    return nullptr;
  };
  switch (message) {
    case WM_COMMAND:
      // Dialog keys send IDOK and IDCANCEL with no control: Enter and Escape do nothing here.
      if (TWinControl* control = control_of(reinterpret_cast<HWND>(lparam))) control->Command(HIWORD(wparam));
      return 0;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lparam);
      if (TWinControl* control = control_of(header->hwndFrom)) return control->Notify(header);
      return 0;
    }
    case WM_ACTIVATE:
      // The keyboard goes back where it was, or, the first time, to the first control in tab order.
      if (LOWORD(wparam) == WA_INACTIVE) {
        focused_ = GetFocus();
      } else {
        HWND target = focused_ && IsChild(handle_, focused_) ? focused_ : GetNextDlgTabItem(handle_, nullptr, FALSE);
        if (target) SetFocus(target);
      }
      return 0;
    case WM_CLOSE:  // Alt+F4, the task bar's Close
      Close();
      return 0;
    default:
      return DefWindowProcW(handle_, message, wparam, lparam);
  }
}
