// A form: a borderless top-level FLTK window that a Fluid file lays out.
// The Fluid class derives from TFormWindow (Fluid gives a class whose base's
// name holds "Window" the constructor that takes the size from the file).
#pragma once

#include "platform/object.h"
#include "platform/window_canvas.h"
#include "runtime/form_loader.h"

#include <FL/Fl_Window.H>

#include <functional>
#include <vector>

class TTimer;

class TForm : public Fl_Window, protected DescribedFormParts<TObject, TTimer> {
public:
  TForm(int x, int y, int w, int h, const char* caption = nullptr);
  TForm(int w, int h, const char* caption = nullptr);
  TForm() : TForm(0, 0) {}

  // The design resolution its sizes are given at.
  int PixelsPerInch = 96;

  // Runs once the form is built and scaled, before it is first shown.
  std::function<void(TObject* sender)> OnCreate;
  void DoCreate() {
    if (OnCreate) OnCreate(this);
  }
  // Run when the form closes; the application's, for its main window.
  std::function<void()> OnClose;

  int Width() const { return w(); }
  int Height() const { return h(); }
  // Hides the form at once and runs OnClose; nothing stops it.
  void Close();

  TWindowCanvas Canvas{this};

  // The form class's fields by the names its description gives them, as
  // every layer finds a form's parts: what reads the description (the
  // accessibility layer) finds a control or a timer by its name.
  const std::vector<ComponentField>& Parts() const { return parts_; }

protected:
  // Called by the Fluid form once its widgets are made.
  void NameParts(std::vector<ComponentField> parts) { parts_ = std::move(parts); }

private:
  std::vector<ComponentField> parts_;

  // The desktop's close request closes the form; Escape, which FLTK routes
  // to the same callback, does not.
  static void CloseRequested(Fl_Widget* form, void*);
};

using TFormWindow = TForm;
