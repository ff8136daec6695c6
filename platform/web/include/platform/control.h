// The base of the page's controls: an element the form made, known to the
// page's script by its id.
#pragma once

#include "platform/object.h"

#include <string>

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
