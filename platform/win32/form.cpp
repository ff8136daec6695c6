// Forms from their descriptions: the window first, then its controls
// (control_makers.cpp), in tab order.
#include "platform/form.h"

#include "platform/timer.h"
#include "runtime/exceptions.h"
#include "runtime/form_description.h"
#include "runtime/form_loader.h"
#include "runtime/scaling.h"
#include "control_makers.h"
#include "wide_text.h"

#include <windows.h>

#include <algorithm>

namespace {

constexpr int FirstControlId = 100;  // clear of IDOK and IDCANCEL, which dialog keys send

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
  // A pop-up window, no caption, frame or border; the class's background
  // brush below; the controls' text in the system's window-text colour.
  CheckFormLook(form);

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

  LoadContext context{handle_, font_, form.Integer("PixelsPerInch"), dpi, controls_};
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
