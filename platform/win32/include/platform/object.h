// What every component of a form is: the type that handlers receive as
// their Sender.
#pragma once

class TObject {
public:
  virtual ~TObject() = default;
};
