// A push button that Return presses as well as Space, as buttons do on the
// other platforms; FLTK's own takes only Space, and its window would move
// the keyboard on at Return.
#pragma once

#include <FL/Fl_Button.H>

class TButton : public Fl_Button {
public:
  TButton(int x, int y, int w, int h, const char* label = nullptr);

  int handle(int event) override;
};
