// A form: a borderless top-level window (WS_POPUP | WS_CLIPCHILDREN) made
// from its form description in the executable's resources, with real Win32
// controls at the description's pixels, scaled from its design resolution
// to the system's. The handlers see it through Width, Height, Close and
// Canvas.
#pragma once

#include "platform/object.h"
#include "platform/win_control.h"
#include "platform/window_canvas.h"
#include "runtime/form_description.h"
#include "runtime/form_loader.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

typedef struct HDC__* HDC;
class TTimer;

class TForm : public TObject, protected DescribedFormParts<TObject, TTimer> {
public:
  TForm() = default;
  ~TForm() override;

  HWND Handle() const { return handle_; }
  HDC DeviceContext() const { return device_context_; }
  int Width() const;  // the client area's current size
  int Height() const;
  bool Visible() const;
  // Hides the form at once and runs OnClose; nothing stops it. The window
  // itself goes with the form.
  void Close();

  // Run when the form closes; the application's, for its main window.
  std::function<void()> OnClose;

  // Runs the form's OnCreate handler, once construction is complete.
  void DoCreate();

  TWindowCanvas Canvas{this};

protected:
  // Makes the window and its components from the description in the
  // resource (an RCDATA resource of that name), binding each to its field
  // and each event the description names to its handler. Throws
  // EResNotFound when the resource, a field or a handler is missing, and
  // EReadError for a property the loader does not read.
  void Load(const std::string& resource, const std::vector<ComponentField>& fields,
            const Handlers& handlers);
  // The same, from the description's text.
  void LoadFromText(const std::string& text, const std::vector<ComponentField>& fields,
                    const Handlers& handlers);

private:

  void CreateWindowFor(const FormDescription& description, int dpi);
  static std::intptr_t __stdcall WindowProc(HWND window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
  std::intptr_t Message(unsigned message, std::uintptr_t wparam, std::intptr_t lparam);

  HWND handle_ = nullptr;
  HDC device_context_ = nullptr;
  HFONT font_ = nullptr;
  HWND focused_ = nullptr;  // the control that had the keyboard when the form was last active
  MadeControls<TWinControl> controls_;
  Handler on_create_;
};
