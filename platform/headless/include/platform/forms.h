// Everything a form and its handlers use, with no screen behind it: the
// application object, the form base made from its description, the controls
// (their state kept in memory), the timer and the drawing surface. Input is
// what the program's host posts to the message loop (a click, a step of the
// spinner, an interval elapsed); what a screen would show goes to the host's
// HeadlessObserver, if it has one. The shared handlers are tested on it, and
// a new platform starts from a copy of this folder.
#pragma once

#include "platform/headless_observer.h"
#include "runtime/custom_application.h"
#include "runtime/drawing_surface.h"
#include "runtime/form_loader.h"
#include "runtime/platform_surface.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TObject {
public:
  virtual ~TObject() = default;
};

// A control's state: whether it takes input, and its text or caption.
class TControl : public TObject {
public:
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  std::string Text() const;  // told to the observer: a read of what the control shows
  void SetText(const std::string& text) { text_ = text; }

private:
  bool enabled_ = true;
  std::string text_;
};

class TEdit : public TControl {};

// Steps its field's number by one within Min..Max, without wrapping.
class TUpDown : public TControl {
public:
  TUpDown(int minimum, int maximum, int position) : minimum_(minimum), maximum_(maximum), position_(position) {}
  void Associate(TEdit* field) { field_ = field; }
  int Position() const { return position_; }
  // The user steps it by delta (+1 for the up arrow).
  void Step(int delta);

private:
  TEdit* field_ = nullptr;
  int minimum_, maximum_, position_;
};

class TButton : public TControl {
public:
  // The user clicks it.
  void Click();
  std::function<void(TObject* sender)> OnClick;
};

class TBitBtn : public TButton {};

// Calls its handler, through Dispatch, each time its interval elapses while
// it is enabled; the host says when an interval has elapsed.
class TTimer : public TObject {
public:
  TTimer() = default;
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  int Interval() const { return interval_ms_; }
  void SetInterval(int interval_ms) { interval_ms_ = interval_ms; }
  // One interval has passed.
  void Elapse();

  std::function<void(TTimer* sender)> OnTimer;

private:
  bool enabled_ = false;
  int interval_ms_ = 1000;
};

class TForm;

// Draws nowhere: each call goes to the observer.
class TWindowCanvas : public DrawingSurface {
public:
  explicit TWindowCanvas(TForm*) {}
  void SetPenColor(TColor color) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
};

class TForm : public TObject, protected DescribedFormParts<TObject, TTimer> {
public:
  int Width() const { return width_; }  // the description's client size
  int Height() const { return height_; }
  bool Visible() const { return visible_; }
  void Show() { visible_ = true; }
  // Hides the form at once and runs OnClose; nothing stops it.
  void Close();
  void DoCreate();

  std::function<void()> OnClose;
  TWindowCanvas Canvas{this};

protected:
  // Makes the components from the program's resource of that name. Throws
  // EResNotFound for a missing resource, field or handler, EReadError for a
  // property the loader does not read.
  void Load(const std::string& resource, const std::vector<ComponentField>& fields,
            const std::map<std::string, Handler>& handlers);

private:
  int width_ = 0, height_ = 0;
  bool visible_ = false;
  Handler on_create_;
  MadeControls<TControl> controls_;
};

class TApplication : public TFormsApplication<TForm> {
public:
  void Initialize() { TakeTitle(); }

  // Shows the main window, then runs the posted events in turn until the
  // main window closes or none are left; what is left then is dropped.
  void Run();
  // The host's input: run by the message loop after what came before.
  void Post(std::function<void()> event) { events_.push_back(std::move(event)); }
  using TFormsApplication::MainForm;

private:
  void Terminate() override { terminated_ = true; }
  // A headless program has no file of its own to be named by.
  std::string ExecutablePath() const override { return "Project1"; }
  void ShowErrorBox(const std::string& text) override;

  std::deque<std::function<void()>> events_;
  bool terminated_ = false;
};

extern TApplication* Application;

static_assert(PlatformSurface<TApplication, TForm, TObject, TEdit, TUpDown, TButton, TBitBtn, TTimer>);
