// What handlers receive as their Sender, where the toolkit has no type of
// its own for every component of a form: a plain base class.
#pragma once

class TObject {
public:
  virtual ~TObject() = default;
};
