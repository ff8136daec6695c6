// What the C++ layer asks of the page, whose script (site/page.js, the
// object Project1Page) owns the elements: changed and read by the ids the
// form gives its controls. Two sides answer it: the page (dom.cpp), where
// the form's elements are there already and are taken over, and the site
// build (dom_markup.cpp), where the program's first showing of its form is
// written as the markup of those elements.
#pragma once

#include <string>

namespace dom {

void SetTitle(const std::string& title);
std::string ScriptPath();  // the program's script, as its page loaded it

// The form and its controls: made by the markup side, taken over by the
// page's. language: of the form's text, for those that read it out.
void CreateForm(int css_width, int css_height, const std::string& caption, const std::string& language);
void ShowForm(bool shown);
// kind: "edit", "updown", "button" or "bitbtn"; text: the value, the caption
// or the glyph's name; label: the accessible name.
void CreateControl(int id, const char* kind, int x, int y, int width, int height, const std::string& text,
                   int tab_order, const std::string& label);
// The field is a spin button from minimum to maximum to assistive
// technology, its value the number it shows. The spinner's arrows are left
// out of what that technology sees, but while the field is greyed they take
// the keyboard themselves, as the same spin button with the same value.
void Spin(int field, int spinner, int minimum, int maximum);
// The button is a toggle to assistive technology, pressed or not; what
// shows on it stays as it is.
void SetPressed(int id, bool pressed);
bool Enabled(int id);
void SetEnabled(int id, bool enabled);
std::string Text(int id);
void SetText(int id, const std::string& text);

double DevicePixelRatio();
// The canvas at a device-pixel size, and a rectangle of our pixels (rows of
// stride pixels from data) put onto it.
void ResizeCanvas(int width, int height);
void PutPixels(const void* data, int stride, int x, int y, int width, int height);

void Ticking(bool ticking);  // whether the page is to call for frames
// language: of the message, for those that read it out.
void ShowErrorBox(const std::string& title, const std::string& text, const std::string& language);
void Ended(const std::string& title);  // the program has ended: the page says so

}  // namespace dom
