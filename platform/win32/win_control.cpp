// The base of the Windows controls: a child window, its handle, its
// enabled state.
#include "platform/win_control.h"

#include "wide_text.h"
#include "runtime/exceptions.h"

#include <windows.h>

// Owns one child window from CreateHandle, which must succeed before the text and enabled state
// can be used, to destruction. Text crosses from UTF-16 to UTF-8 on reading and back on writing.
// Windows destroys children along with their parent, so the handle may already be dead when the
// destructor runs, hence its IsWindow check.
TWinControl::~TWinControl() {
  if (handle_ && IsWindow(handle_)) DestroyWindow(handle_);
}

bool TWinControl::Enabled() const { return IsWindowEnabled(handle_) != FALSE; }

void TWinControl::SetEnabled(bool enabled) { EnableWindow(handle_, enabled ? TRUE : FALSE); }

std::string TWinControl::Text() const {
  // The extra character is for the terminator GetWindowTextW writes but does not count: "abc"
  // needs a buffer of 4 and is cut back to 3.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle_)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(handle_, text.data(), static_cast<int>(text.size()))));
  return Utf8FromWide(text);
}

void TWinControl::SetText(const std::string& text) { SetWindowTextW(handle_, WideFromUtf8(text).c_str()); }

void TWinControl::CreateHandle(HWND parent, const wchar_t* window_class, unsigned long style,
                               unsigned long ex_style, const ControlPlace& place, int id, HFONT font,
                               const std::wstring& text) {
  // For a child window the menu argument carries the control's id.
  handle_ = CreateWindowExW(ex_style, window_class, text.c_str(), WS_CHILD | WS_VISIBLE | style, place.left,
                            place.top, place.width, place.height, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  if (!handle_) throw EOutOfResources("Error creating window");
  SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}
