// What the message loop waits for besides messages: objects such as timers
// that are signalled when they have work to do. A source adds itself while
// it lives; the loop asks each for its handle before every wait.
#pragma once

#include <vector>

class WaitSource {
public:
  // The handle to wait for, or null while there is nothing to wait for.
  virtual void* WaitHandle() const = 0;
  // The handle was signalled.
  virtual void Signalled() = 0;

protected:
  ~WaitSource() = default;
};

void AddWaitSource(WaitSource* source);
void RemoveWaitSource(WaitSource* source);
const std::vector<WaitSource*>& WaitSources();
