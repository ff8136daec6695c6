// The form base, made from its description.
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
            const Handlers& handlers);

private:
  int width_ = 0, height_ = 0;
  bool visible_ = false;
  Handler on_create_;
  MadeControls<TControl> controls_;
};
