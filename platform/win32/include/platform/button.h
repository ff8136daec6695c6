// A push button with a caption.
#pragma once

#include "platform/win_control.h"

class TButton : public TWinControl {
public:
  void Create(HWND parent, const ControlPlace& place, int id, HFONT font, const std::string& caption);
  void Command(unsigned code) override;

  std::function<void(TObject* sender)> OnClick;
};
