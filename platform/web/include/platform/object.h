// What handlers receive as their Sender: every component of a form.
#pragma once

class TObject {
public:
  virtual ~TObject() = default;
};
