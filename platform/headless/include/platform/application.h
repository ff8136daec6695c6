// The application object: the host's posted events are its message loop.
#pragma once

#include "platform/form.h"
#include "runtime/custom_application.h"

#include <deque>
#include <functional>
#include <string>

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
  // The program's file, which the title is taken from: fixed here; a
  // platform asks its system for the executable's path.
  std::string ExecutablePath() const override { return "Project1"; }
  void ShowErrorBox(const std::string& text) override;

  std::deque<std::function<void()>> events_;
  bool terminated_ = false;
};

extern TApplication* Application;
