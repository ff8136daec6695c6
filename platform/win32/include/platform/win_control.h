// A control that is a real Win32 child window: the form creates it, and
// hands it the notifications its parent window receives about it.
#pragma once

#include "platform/object.h"

#include <cstdint>
#include <functional>
#include <string>

typedef struct HWND__* HWND;
typedef struct HFONT__* HFONT;

struct ControlPlace {
  int left, top, width, height;  // in the form's client pixels, already scaled
};

class TWinControl : public TObject {
public:
  TWinControl() = default;
  TWinControl(const TWinControl&) = delete;
  TWinControl& operator=(const TWinControl&) = delete;
  ~TWinControl() override;

  HWND Handle() const { return handle_; }
  bool Enabled() const;
  void SetEnabled(bool enabled);
  std::string Text() const;
  void SetText(const std::string& text);

  // Notifications from the parent's WM_COMMAND and WM_NOTIFY; the result of
  // the latter goes back to the control.
  virtual void Command(unsigned code) { (void)code; }
  virtual std::intptr_t Notify(const void* header) { (void)header; return 0; }

protected:
  // Creates the child window of a class at its place, with its font.
  void CreateHandle(HWND parent, const wchar_t* window_class, unsigned long style, unsigned long ex_style,
                    const ControlPlace& place, int id, HFONT font, const std::wstring& text = L"");

private:
  HWND handle_ = nullptr;
};
