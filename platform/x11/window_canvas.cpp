// The window's drawing surface on X11: lines drawn on the window outside
// draw(), CapNotLast leaving out the end pixel.
#include "platform/window_canvas.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xutil.h>

struct TWindowCanvas::XTarget {
  XTarget(Fl_Window* window, Window drawable);
  ~XTarget() { XFreeGC(fl_display, gc); }

  Window drawable;
  int width, height;  // the window's size the clip was made for
  GC gc;
  unsigned long background_pixel;
  unsigned long black_pixel;
};

TWindowCanvas::XTarget::XTarget(Fl_Window* window, Window drawable)
    : drawable(drawable),
      width(window->w()),
      height(window->h()),
      gc(XCreateGC(fl_display, drawable, 0, nullptr)),
      background_pixel(fl_xpixel(window->color())),
      black_pixel(fl_xpixel(FL_BLACK)) {
  // A zero-width line with the not-last cap covers its start pixel and
  // every pixel up to, but not including, its end point.
  XSetLineAttributes(fl_display, gc, 0, LineSolid, CapNotLast, JoinMiter);

  // The whole window less its visible child controls.
  Region clip = XCreateRegion();
  XRectangle whole{0, 0, static_cast<unsigned short>(window->w()), static_cast<unsigned short>(window->h())};
  XUnionRectWithRegion(&whole, clip, clip);
  for (int i = 0; i < window->children(); ++i) {
    const Fl_Widget* child = window->child(i);
    if (!child->visible()) continue;
    Region area = XCreateRegion();
    XRectangle rect{static_cast<short>(child->x()), static_cast<short>(child->y()),
                    static_cast<unsigned short>(child->w()), static_cast<unsigned short>(child->h())};
    XUnionRectWithRegion(&rect, area, area);
    XSubtractRegion(clip, area, clip);
    XDestroyRegion(area);
  }
  XSetRegion(fl_display, gc, clip);
  XDestroyRegion(clip);
}

TWindowCanvas::TWindowCanvas(Fl_Window* window) : window_(window) {}

TWindowCanvas::~TWindowCanvas() = default;

TWindowCanvas::XTarget* TWindowCanvas::Target() {
  const Window current = window_->shown() ? fl_xid(window_) : 0;
  if (!current) {
    target_.reset();
    return nullptr;
  }
  // A window manager may resize the window whatever its size hints say: the
  // clip follows.
  if (!target_ || target_->drawable != current || target_->width != window_->w() ||
      target_->height != window_->h())
    target_ = std::make_unique<XTarget>(window_, current);
  return target_.get();
}

void TWindowCanvas::SetPenColor(TColor color) {
  if (XTarget* target = Target())
    XSetForeground(fl_display, target->gc, color == TColor::clBlack ? target->black_pixel : target->background_pixel);
}

void TWindowCanvas::MoveTo(int x, int y) {
  pen_x_ = x;
  pen_y_ = y;
}

void TWindowCanvas::LineTo(int x, int y) {
  // Every outline starts by setting the pen, which makes sure of the target;
  // the lines that follow need not ask again.
  if (target_) XDrawLine(fl_display, target_->drawable, target_->gc, pen_x_, pen_y_, x, y);
  pen_x_ = x;
  pen_y_ = y;
}
