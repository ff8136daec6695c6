// A timer that calls its handler every Interval milliseconds while enabled:
// a high-resolution waitable timer (SetTimer cannot go below 10 ms and
// follows the system tick), waited for by the application's message loop,
// so that every tick still runs on the one user-interface thread.
#pragma once

#include "platform/win32/object.h"

#include <functional>

class TTimer : public TObject {
public:
  TTimer();
  ~TTimer() override;
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  bool Enabled() const { return enabled_; }
  // Throws EOutOfResources ("Not enough timers available") when the system
  // refuses a timer; Enabled then reads true, though no ticks come.
  void SetEnabled(bool enabled);
  int Interval() const { return interval_ms_; }
  void SetInterval(int interval_ms);

  std::function<void(TTimer* sender)> OnTimer;

  // For the message loop: the handle that is signalled when a tick is due
  // (null while disabled), and the tick itself.
  void* DueHandle() const { return running_ ? handle_ : nullptr; }
  void Elapsed();

private:
  void Start();

  int interval_ms_ = 1000;
  bool enabled_ = false;
  bool running_ = false;
  void* handle_ = nullptr;
};
