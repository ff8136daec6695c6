// Everything a form and its handlers use in the browser: the application
// object, the form base, its controls (real DOM elements laid over a canvas),
// its timer and its drawing surface. One form, the main window, lives in the
// page; its controls are named by small integer ids that the page's script
// knows them by.
#pragma once

#include "runtime/custom_application.h"
#include "runtime/drawing_surface.h"
#include "runtime/form_description.h"
#include "runtime/form_loader.h"
#include "runtime/platform_surface.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class PixelSurface;
struct PixelRect;
class TForm;

class TObject {
public:
  virtual ~TObject() = default;
};

// A control of the page: an element the form made, by its id.
class TControl : public TObject {
public:
  explicit TControl(int id) : id_(id) {}
  int Id() const { return id_; }
  bool Enabled() const;
  void SetEnabled(bool enabled);
  std::string Text() const;  // the field's value, or the button's caption
  void SetText(const std::string& text);

private:
  int id_;
};

// The count field, an <input>. Up and Down in it step the spinner attached to it.
class TEdit : public TControl {
public:
  using TControl::TControl;
};

// Two arrow buttons beside the field, which step its number by one within
// Min..Max without wrapping, also while the field is disabled.
class TUpDown : public TControl {
public:
  TUpDown(int id, int minimum, int maximum, int position)
      : TControl(id), minimum_(minimum), maximum_(maximum), position_(position) {}
  void Associate(TEdit* field) { field_ = field; }
  TEdit* Associated() const { return field_; }
  int Position() const { return position_; }
  void Step(int delta);

private:
  TEdit* field_ = nullptr;
  int minimum_, maximum_, position_;
};

// A <button>; a bit button shows its glyph as an image instead of a caption.
class TButton : public TControl {
public:
  using TControl::TControl;
  std::function<void(TObject* sender)> OnClick;
};

class TBitBtn : public TButton {
public:
  using TButton::TButton;
};

// A timer that calls its handler every Interval milliseconds while enabled.
// The page runs the ticks that are due at every frame it shows.
class TTimer : public TObject {
public:
  TTimer();
  ~TTimer() override;
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_ms_; }
  void SetInterval(int interval_ms) { interval_ms_ = interval_ms; }

  std::function<void(TTimer* sender)> OnTimer;

  // Called with the new state each time the timer is switched on or off
  // (a toggle that reads as pressed while it runs follows it so).
  void WhenSwitched(std::function<void(bool enabled)> watcher) { switch_watchers_.push_back(std::move(watcher)); }

  // Runs the ticks due after elapsed_ms more milliseconds, at most
  // max_ticks of them (a page that was hidden does not catch up).
  void Advance(double elapsed_ms, int max_ticks);

private:
  int interval_ms_ = 1000;
  bool enabled_ = false;
  double due_ms_ = 0;  // time towards the next tick
  std::vector<std::function<void(bool enabled)>> switch_watchers_;
};

// The form's canvas: our own pixels, uploaded once per frame shown.
class TWindowCanvas : public DrawingSurface {
public:
  explicit TWindowCanvas(TForm* form);
  ~TWindowCanvas() override;
  TWindowCanvas(const TWindowCanvas&) = delete;
  TWindowCanvas& operator=(const TWindowCanvas&) = delete;

  void SetPenColor(TColor color) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;

  // Made anew at a device-pixel size, its lines kept off the controls'
  // rectangles: a repaint, which clears the figure.
  void Rebuild(int width, int height, const std::vector<PixelRect>& controls);
  // Sends what changed to the canvas.
  void Present();
  int Width() const;
  int Height() const;

private:
  std::unique_ptr<PixelSurface> pixels_;
  int pen_x_ = 0, pen_y_ = 0;
};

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
            const std::map<std::string, Handler>& handlers);

private:
  bool visible_ = false;
  int css_width_ = 0, css_height_ = 0;
  std::vector<PixelRect> control_rects_;  // in CSS pixels
  Handler on_create_;
  MadeControls<TControl> controls_;
};

class TApplication : public TFormsApplication<TForm> {
public:
  // Takes the title from the program's script name and names the page with it.
  void Initialize();
  // Shows the main window; the page's events drive it from then on, so Run
  // returns while the program goes on.
  void Run();

  // For the page's entry points.
  using TFormsApplication::MainForm;

private:
  void Terminate() override;
  std::string ExecutablePath() const override;
  void ShowErrorBox(const std::string& text) override;
};

extern TApplication* Application;

static_assert(PlatformSurface<TApplication, TForm, TObject, TEdit, TUpDown, TButton, TBitBtn, TTimer>);
