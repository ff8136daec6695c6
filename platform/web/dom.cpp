// The page's side of each call is a method of Project1Page, in site/page.js.
#include "dom.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// Text crosses as the address of a zero-terminated string, which the script sees as a plain
// number; UTF8ToString decodes it up to the first zero byte, so anything after an embedded zero
// would be lost.
EM_JS(void, js_set_title, (const char* title), { Project1Page.setTitle(UTF8ToString(title)); });
// A string of the page's as a copy in the module's memory, for Taken below.
EM_JS(char*, js_new_string, (const char* which, int id), {
  const text = UTF8ToString(which) == "script" ? Project1Page.scriptPath() : Project1Page.text(id);
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});
// The page has the form's elements already (dom_markup.cpp wrote them from
// the same description): it is told only which control is which.
EM_JS(void, js_create_form, (), { Project1Page.createForm(); });
// A C++ bool arrives as a number, and the comparison makes it a real boolean again: false crosses
// as 0, and 0 !== 0 hands the page false.
EM_JS(void, js_show_form, (int shown), { Project1Page.showForm(shown !== 0); });
EM_JS(void, js_create_control, (int id, const char* kind), { Project1Page.createControl(id, UTF8ToString(kind)); });
EM_JS(void, js_spin, (int field, int spinner, int minimum, int maximum), {
  Project1Page.spin(field, spinner, minimum, maximum);
});
EM_JS(void, js_set_pressed, (int id, int pressed), { Project1Page.setPressed(id, pressed !== 0); });
// Whatever the page answers is reduced to 1 or 0, the number dom::Enabled tests.
EM_JS(int, js_enabled, (int id), { return Project1Page.enabled(id) ? 1 : 0; });
EM_JS(void, js_set_enabled, (int id, int enabled), { Project1Page.setEnabled(id, enabled !== 0); });
EM_JS(void, js_set_text, (int id, const char* text), { Project1Page.setText(id, UTF8ToString(text)); });
EM_JS(double, js_device_pixel_ratio, (), { return Project1Page.devicePixelRatio(); });
EM_JS(void, js_resize_canvas, (int width, int height), { Project1Page.resizeCanvas(width, height); });
// The pixels are not copied here: data is a byte offset into HEAPU8, while stride counts pixels.
// HEAPU8 is looked up at each call because memory that grows gets a new view.
EM_JS(void, js_put_pixels, (const void* data, int stride, int x, int y, int width, int height),
      { Project1Page.putPixels(HEAPU8, data, stride, x, y, width, height); });
EM_JS(void, js_ticking, (int ticking), { Project1Page.ticking(ticking !== 0); });
EM_JS(void, js_show_error_box, (const char* title, const char* text, const char* language),
      { Project1Page.showErrorBox(UTF8ToString(title), UTF8ToString(text), UTF8ToString(language)); });
EM_JS(void, js_ended, (const char* title), { Project1Page.ended(UTF8ToString(title)); });

// A string the page made with _malloc, taken over and freed.
std::string Taken(char* text) {
  // The copy must come before the free; a null pointer gives an empty string.
  std::string taken(text ? text : "");
  std::free(text);
  return taken;
}

}  // namespace

namespace dom {

void SetTitle(const std::string& title) { js_set_title(title.c_str()); }
// The word "script" picks the path, so the 0 is only a filler for the unused id.
std::string ScriptPath() { return Taken(js_new_string("script", 0)); }
void CreateForm(int, int, const std::string&, const std::string&) { js_create_form(); }
void ShowForm(bool shown) { js_show_form(shown); }
// Place, text, tab order and label are dropped, since the markup already carries them; changing
// them here has no effect on the page.
void CreateControl(int id, const char* kind, int, int, int, int, const std::string&, int, const std::string&) {
  js_create_control(id, kind);
}
void Spin(int field, int spinner, int minimum, int maximum) { js_spin(field, spinner, minimum, maximum); }
void SetPressed(int id, bool pressed) { js_set_pressed(id, pressed); }
bool Enabled(int id) { return js_enabled(id) != 0; }
void SetEnabled(int id, bool enabled) { js_set_enabled(id, enabled); }
// Each call allocates a fresh copy in the module's memory, which Taken frees.
std::string Text(int id) { return Taken(js_new_string("text", id)); }
void SetText(int id, const std::string& text) { js_set_text(id, text.c_str()); }
double DevicePixelRatio() { return js_device_pixel_ratio(); }
void ResizeCanvas(int width, int height) { js_resize_canvas(width, height); }
void PutPixels(const void* data, int stride, int x, int y, int width, int height) {
  js_put_pixels(data, stride, x, y, width, height);
}
void Ticking(bool ticking) { js_ticking(ticking); }
// All three strings are decoded before showErrorBox runs, so the page can keep them after the C++
// ones are gone.
void ShowErrorBox(const std::string& title, const std::string& text, const std::string& language) {
  js_show_error_box(title.c_str(), text.c_str(), language.c_str());
}
void Ended(const std::string& title) { js_ended(title.c_str()); }

}  // namespace dom
