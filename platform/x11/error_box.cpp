// The error box sizes itself to its text, as a system message box does: the
// text wraps at blanks up to a maximum width, and what still does not fit
// (a very long word) is clipped. Ctrl+C copies its title and message, in
// the form Windows' message boxes copy theirs.
#include "error_box.h"

#include "accessibility.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>

namespace {

constexpr int Margin = 12;
constexpr int IconSize = 32;
constexpr int MaxTextWidth = 480;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 23;
constexpr int FontSize = 11;

// A red disc with a white cross: the error icon.
class ErrorIcon : public Fl_Widget {
public:
  ErrorIcon(int x, int y) : Fl_Widget(x, y, IconSize, IconSize) {}
  void draw() override {
    fl_color(fl_rgb_color(204, 0, 0));
    fl_pie(x(), y(), w(), h(), 0, 360);
    fl_color(FL_WHITE);
    fl_line_style(FL_SOLID | FL_CAP_ROUND, 3);
    const int inset = w() * 3 / 10;
    fl_line(x() + inset, y() + inset, x() + w() - inset - 1, y() + h() - inset - 1);
    fl_line(x() + w() - inset - 1, y() + inset, x() + inset, y() + h() - inset - 1);
    fl_line_style(0);
  }
};

// The message, drawn without FLTK's "@" symbol codes, so every text shows as it stands.
class MessageText : public Fl_Widget {
public:
  MessageText(int x, int y, int w, int h, const std::string& text) : Fl_Widget(x, y, w, h), text_(text) {}
  void draw() override {
    fl_font(FL_HELVETICA, FontSize);
    fl_color(FL_FOREGROUND_COLOR);
    fl_push_clip(x(), y(), w(), h());
    fl_draw(text_.c_str(), x(), y(), w(), h(), FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP, nullptr, 0);
    fl_pop_clip();
  }

private:
  std::string text_;
};

void Dismiss(Fl_Widget* button, void*) { button->window()->hide(); }

// The box's window: Ctrl+C puts its title, message and button on the
// clipboard, each between lines of dashes.
class BoxWindow : public Fl_Window {
public:
  BoxWindow(int w, int h, const std::string& title, const std::string& text)
      : Fl_Window(w, h, title.c_str()), copied_(Copied(title, text)) {}

  int handle(int event) override {
    const bool copy = (event == FL_KEYBOARD || event == FL_SHORTCUT) && (Fl::event_state() & FL_CTRL) &&
                      !(Fl::event_state() & (FL_ALT | FL_META | FL_SHIFT)) && Fl::event_key() == 'c';
    if (!copy) return Fl_Window::handle(event);
    Fl::copy(copied_.c_str(), static_cast<int>(copied_.size()), 1);
    return 1;
  }

private:
  static std::string Copied(const std::string& title, const std::string& text) {
    const std::string rule = "---------------------------\n";
    return rule + title + "\n" + rule + text + "\n" + rule + "OK\n" + rule;
  }

  std::string copied_;
};

}  // namespace

void ShowErrorBox(const std::string& title, const std::string& text, const Fl_Window* owner) {
  fl_font(FL_HELVETICA, FontSize);
  int text_width = MaxTextWidth, text_height = 0;
  fl_measure(text.c_str(), text_width, text_height, false);  // wraps at MaxTextWidth
  text_width = std::min(text_width, MaxTextWidth);
  text_height = std::max(text_height, IconSize);

  const int width = std::max(Margin + IconSize + Margin + text_width + Margin, ButtonWidth + 2 * Margin);
  const int height = Margin + text_height + Margin + ButtonHeight + Margin;

  BoxWindow box(width, height, title, text);
  new ErrorIcon(Margin, Margin);
  auto* message = new MessageText(2 * Margin + IconSize, Margin, text_width, text_height, text);
  auto* ok = new Fl_Button((width - ButtonWidth) / 2, height - Margin - ButtonHeight, ButtonWidth,
                           ButtonHeight, "OK");
  ok->labelsize(FontSize);
  ok->shortcut(FL_Enter);
  ok->callback(Dismiss);
  box.end();
  box.callback([](Fl_Widget* w, void*) { w->hide(); });  // Escape and the close request dismiss it too
  box.set_modal();  // FLTK also makes it transient for the window shown before it
  if (owner) box.position(owner->x() + (owner->w() - width) / 2, owner->y() + (owner->h() - height) / 2);
  box.show();
  ok->take_focus();
  const AccessibleAlert on_the_bus(box, *message, text, *ok);
  while (box.shown()) Fl::wait();
}
