// A headless platform layer: the whole surface that ui/ and app/ use, with
// no window behind it, so that the shared handlers and main routine are
// tested as they are, and a template for a new platform. Forms are made
// from their descriptions (resources the test provides), controls keep
// their state in memory, the canvas records what is drawn, the error box
// records its text, and the message loop hands out the events a test has
// queued, one at a time.
#pragma once

#include "runtime/custom_application.h"
#include "runtime/drawing_surface.h"
#include "runtime/form_description.h"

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
  std::string Text() const {
    ++text_reads;
    return text_;
  }
  void SetText(const std::string& text) { text_ = text; }

  mutable int text_reads = 0;

private:
  bool enabled_ = true;
  std::string text_;
};

class TEdit : public TControl {};

class TUpDown : public TControl {
public:
  void Associate(TEdit* field) { field_ = field; }
  // The user steps it by delta (+1 for the up arrow).
  void Step(int delta);

  int minimum = 0, maximum = 100, position = 0;

private:
  TEdit* field_ = nullptr;
};

class TButton : public TControl {
public:
  // The user clicks it.
  void Click() {
    if (OnClick) OnClick(this);
  }
  std::function<void(TObject* sender)> OnClick;
};

class TBitBtn : public TButton {};

class TTimer : public TObject {
public:
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  int Interval() const { return interval_ms_; }
  void SetInterval(int interval_ms) { interval_ms_ = interval_ms; }
  // One interval has passed: the handler runs, when enabled, through Dispatch.
  void Elapse();

  std::function<void(TTimer* sender)> OnTimer;

private:
  bool enabled_ = false;
  int interval_ms_ = 1000;
};

struct SurfaceCall {
  enum Kind { Pen, Move, Line } kind;
  TColor color;
  int x, y;
  friend bool operator==(const SurfaceCall&, const SurfaceCall&) = default;
};

class TForm;

// Records every call.
class TWindowCanvas : public DrawingSurface {
public:
  explicit TWindowCanvas(TForm*) {}
  void SetPenColor(TColor color) override { calls.push_back({SurfaceCall::Pen, color, 0, 0}); }
  void MoveTo(int x, int y) override { calls.push_back({SurfaceCall::Move, TColor::clBlack, x, y}); }
  void LineTo(int x, int y) override { calls.push_back({SurfaceCall::Line, TColor::clBlack, x, y}); }

  std::vector<SurfaceCall> calls;
};

class TForm : public TObject {
public:
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Visible() const { return visible_; }
  void Show() { visible_ = true; }
  void Close();
  void DoCreate();

  std::function<void()> OnClose;
  TWindowCanvas Canvas{this};

protected:
  using Handler = std::function<void(TObject* sender)>;
  // The field of the form class that a component of the description goes
  // into (runtime/form_description.h).
  using ComponentField = FormComponentField<TObject, TTimer>;
  template <class Field>
  static ComponentField Component(const char* name, Field& field) {
    return ComponentField::For(name, field);
  }

  // Makes the components from the description in FakeResources()[resource].
  void Load(const std::string& resource, const std::vector<ComponentField>& fields,
            const std::map<std::string, Handler>& handlers);

private:
  int width_ = 0, height_ = 0;
  bool visible_ = false;
  Handler on_create_;
  std::vector<std::unique_ptr<TControl>> controls_;
};

// The resources of the program under test, by name.
std::map<std::string, std::string>& FakeResources();

class TApplication : public TFormsApplication<TForm> {
public:
  void Initialize() { TakeTitle(); }

  // Shows the main window, then hands out the queued events in turn until
  // the main window closes or none are left.
  void Run();

  // What a test sets up and reads back.
  std::deque<std::function<void()>> events;
  std::vector<std::string> error_boxes;
  std::vector<std::string> error_lines;
  using TFormsApplication::MainForm;
  void Reset();

private:
  void Terminate() override { terminated_ = true; }
  std::string ExecutablePath() const override { return "/opt/project/Project1"; }
  void ShowErrorBox(const std::string& text) override { error_boxes.push_back(text); }
  void WriteErrorLine(const std::string& line) override { error_lines.push_back(line); }

  bool terminated_ = false;
};

extern TApplication* Application;
