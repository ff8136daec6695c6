// A form: a borderless top-level window (WS_POPUP | WS_CLIPCHILDREN) made
// from its form description in the executable's resources, with real Win32
// controls at the description's pixels, scaled from its design resolution
// to the screen's. The handlers see it through Width, Height and Close.
#pragma once

#include "platform/win32/object.h"
#include "platform/win32/win_control.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

typedef struct HDC__* HDC;
class TTimer;

class TForm : public TObject {
public:
  ~TForm() override;

  HWND Handle() const { return handle_; }
  HDC DeviceContext() const { return device_context_; }
  int Width() const;   // the client area's current size
  int Height() const;
  bool Visible() const;
  void Close();

  // Runs the form's OnCreate handler, once construction is complete.
  void DoCreate();

protected:
  using Handler = std::function<void(TObject* sender)>;

  // Where the form puts a component the description names: a control
  // pointer it sets, or a timer it configures.
  struct Slot {
    std::string name;
    std::function<void(TObject* component)> set;
    TTimer* timer = nullptr;
  };
  template <class Control>
  static Slot Component(const char* name, Control*& field) {
    return {name, [&field, name](TObject* component) { field = CheckedComponent<Control>(component, name); }};
  }
  static Slot Component(const char* name, TTimer& timer) { return {name, {}, &timer}; }

  // Makes the window and its components from the resource, binding each to
  // its slot and each event the description names to its handler. Throws
  // EResNotFound when the resource, a slot or a handler is missing.
  void Load(const wchar_t* resource, const std::vector<Slot>& slots, const std::map<std::string, Handler>& handlers);

private:
  template <class Control>
  static Control* CheckedComponent(TObject* component, const char* name) {
    auto* control = dynamic_cast<Control*>(component);
    if (!control) WrongClass(name);
    return control;
  }
  [[noreturn]] static void WrongClass(const char* name);

  static std::intptr_t __stdcall WindowProc(HWND window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
  std::intptr_t Message(unsigned message, std::uintptr_t wparam, std::intptr_t lparam);

  HWND handle_ = nullptr;
  HDC device_context_ = nullptr;
  HFONT font_ = nullptr;
  HWND focused_ = nullptr;  // the control that had the keyboard when the form was last active
  std::vector<std::unique_ptr<TWinControl>> controls_;
  Handler on_create_;
};
