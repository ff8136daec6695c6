// The form base: made from its description, in the page.
#pragma once

#include "platform/control.h"
#include "platform/object.h"
#include "platform/timer.h"
#include "platform/window_canvas.h"
#include "runtime/form_loader.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class TForm : public TObject, protected DescribedFormParts<TObject, TTimer> {
public:
  TForm();
  ~TForm() override;

  // The drawing area's size in device pixels: the form's CSS size times the
  // page's device-pixel ratio.
  int Width() const { return Canvas.Width(); }
  int Height() const { return Canvas.Height(); }
  bool Visible() const { return visible_; }
  // Takes the form off the page at once and runs OnClose; nothing stops it.
  void Close();
  void DoCreate();
  void Show();
  // The page's device-pixel ratio changed: the surface is made anew.
  void Rescale(double device_pixel_ratio);
  // A control of this form was clicked, or its arrow key pressed.
  void Clicked(int id);
  void Stepped(int id, int delta);

  std::function<void()> OnClose;
  TWindowCanvas Canvas{this};

protected:
  // Makes the form's elements from the description built into the program
  // under that name. Throws EResNotFound for a missing resource, field or
  // handler, EReadError for a property the loader does not read.
  void Load(const std::string& resource, const std::vector<ComponentField>& fields,
            const Handlers& handlers);

private:
  bool visible_ = false;
  int css_width_ = 0, css_height_ = 0;
  std::vector<PixelRect> control_rects_;  // in CSS pixels
  Handler on_create_;
  MadeControls<TControl> controls_;
};
