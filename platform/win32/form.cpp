#include "platform/win32/form.h"

#include "platform/win32/application.h"
#include "platform/win32/bit_btn.h"
#include "platform/win32/button.h"
#include "platform/win32/edit.h"
#include "platform/win32/form_description.h"
#include "platform/win32/timer.h"
#include "platform/win32/up_down.h"
#include "platform/win32/wide_text.h"
#include "runtime/exceptions.h"
#include "runtime/scaling.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>

namespace {

constexpr int FirstControlId = 100;  // clear of IDOK and IDCANCEL, which dialog keys send

std::string ResourceText(const wchar_t* name) {
  HRSRC found = FindResourceW(nullptr, name, MAKEINTRESOURCEW(10));  // RT_RCDATA
  HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) throw EResNotFound("Resource " + Utf8FromWide(name) + " not found");
  return std::string(static_cast<const char*>(data), SizeofResource(nullptr, found));
}

int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

bool IsTrue(const std::string& value) { return value == "True"; }

const std::function<void(TObject*)>* FindHandler(const std::map<std::string, std::function<void(TObject*)>>& handlers,
                                  const FormObject& object, const char* event) {
  if (!object.Has(event)) return nullptr;
  const auto found = handlers.find(object.Text(event));
  if (found == handlers.end()) throw EResNotFound(object.name + "." + event + ": no handler " + object.Text(event));
  return &found->second;
}

// A handler as an event calls it: what escapes it goes to the exception report.
std::function<void(TObject*)> Dispatched(const std::function<void(TObject*)>& handler) {
  return [handler](TObject* sender) { Dispatch([&] { handler(sender); }); };
}

}  // namespace

TForm::~TForm() {
  controls_.clear();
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

void TForm::Close() { PostMessageW(handle_, WM_CLOSE, 0, 0); }

void TForm::DoCreate() {
  if (on_create_) on_create_(this);
}

void TForm::WrongClass(const char* name) { throw EResNotFound(std::string("Component ") + name + " is of another class"); }

void TForm::Load(const wchar_t* resource, const std::vector<Slot>& slots,
                 const std::map<std::string, Handler>& handlers) {
  const FormDescription description = ParseFormDescription(ResourceText(resource));
  const FormObject& form = description.form;
  const int design_dpi = form.Integer("PixelsPerInch"), dpi = ScreenDpi();
  const auto scale = [&](int length) { return ScaleLength(length, design_dpi, dpi); };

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

  font_ = CreateFontW(-scale(-form.Integer("Font.Height")), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                      WideFromUtf8(form.Text("Font.Name")).c_str());
  if (const Handler* handler = FindHandler(handlers, form, "OnCreate")) on_create_ = *handler;

  std::map<std::string, TObject*> made;
  for (const FormObject& object : description.components) {
    const auto slot = std::find_if(slots.begin(), slots.end(), [&](const Slot& s) { return s.name == object.name; });
    if (slot == slots.end()) throw EResNotFound("Component " + object.name + " has no field in " + form.class_name);

    if (object.class_name == "TTimer") {
      if (!slot->timer) WrongClass(object.name.c_str());
      slot->timer->SetInterval(object.Integer("Interval"));
      if (const Handler* handler = FindHandler(handlers, object, "OnTimer"))
        slot->timer->OnTimer = [handler = *handler](TTimer* sender) { handler(sender); };
      slot->timer->SetEnabled(IsTrue(object.Text("Enabled")));
      continue;
    }

    const ControlPlace place{scale(object.Integer("Left")), scale(object.Integer("Top")),
                             scale(object.Integer("Width")), scale(object.Integer("Height"))};
    const int id = FirstControlId + static_cast<int>(controls_.size());
    std::unique_ptr<TWinControl> control;
    if (object.class_name == "TEdit") {
      auto edit = std::make_unique<TEdit>();
      edit->Create(handle_, place, id, font_, object.Text("Text"));
      control = std::move(edit);
    } else if (object.class_name == "TUpDown") {
      auto spinner = std::make_unique<TUpDown>();
      spinner->Create(handle_, place, id, object.Integer("Min"), object.Integer("Max"), object.Integer("Position"));
      if (object.Has("Associate")) {
        const auto associate = made.find(object.Text("Associate"));
        auto* field = associate == made.end() ? nullptr : dynamic_cast<TEdit*>(associate->second);
        if (!field) throw EResNotFound(object.name + ".Associate: no field " + object.Text("Associate"));
        spinner->Associate(field);
      }
      control = std::move(spinner);
    } else if (object.class_name == "TBitBtn") {
      auto button = std::make_unique<TBitBtn>();
      button->Create(handle_, place, id, object.Text("Glyph"), object.Integer("NumGlyphs"), design_dpi, dpi);
      if (const Handler* handler = FindHandler(handlers, object, "OnClick")) button->OnClick = Dispatched(*handler);
      control = std::move(button);
    } else if (object.class_name == "TButton") {
      auto button = std::make_unique<TButton>();
      button->Create(handle_, place, id, font_, object.Text("Caption"));
      if (const Handler* handler = FindHandler(handlers, object, "OnClick")) button->OnClick = Dispatched(*handler);
      control = std::move(button);
    } else {
      throw EResNotFound("Class " + object.class_name + " not found");
    }
    made[object.name] = control.get();
    slot->set(control.get());
    controls_.push_back(std::move(control));
  }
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
    for (const auto& control : controls_)
      if (control->Handle() == child) return control.get();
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
    case WM_CLOSE:
      DestroyWindow(handle_);
      return 0;
    case WM_DESTROY:
      Application->FormDestroyed(this);
      return 0;
    default:
      return DefWindowProcW(handle_, message, wparam, lparam);
  }
}
