// What the page calls: a control clicked or stepped, a frame shown, the
// device-pixel ratio changed; and the count of ticks run, for those who
// measure the page.
#include "platform/forms.h"

#include <emscripten.h>

extern "C" {

EMSCRIPTEN_KEEPALIVE void project1_clicked(int id) {
  if (TForm* form = Application->MainForm()) form->Clicked(id);
}

EMSCRIPTEN_KEEPALIVE void project1_stepped(int id, int delta) {
  if (TForm* form = Application->MainForm()) Dispatch([&] { form->Stepped(id, delta); });
}

EMSCRIPTEN_KEEPALIVE void project1_frame(double elapsed_ms) {
  AdvanceTimers(elapsed_ms);
  if (TForm* form = Application->MainForm()) form->Canvas.Present();
}

EMSCRIPTEN_KEEPALIVE double project1_ticks_run() { return TicksRun(); }

EMSCRIPTEN_KEEPALIVE void project1_rescale(double device_pixel_ratio) {
  if (TForm* form = Application->MainForm()) form->Rescale(device_pixel_ratio);
}
}
