// What every platform's application object shares: the application's title,
// the standard exception report, the report of a failed start-up, and
// Dispatch, the one place where an error that escapes a handler is caught.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TCustomApplication {
public:
  TCustomApplication(const TCustomApplication&) = delete;
  TCustomApplication& operator=(const TCustomApplication&) = delete;

  // The executable's name without its folder, cut at its first "." (empty
  // until Initialize, or a failed start-up, has taken it).
  const std::string& Title() const { return title_; }

  // The standard exception report: EAbort is dropped; any other error is
  // shown, with the full-stop rule, in a modal error box titled with the
  // application's title. The caller's loop carries on after it.
  void HandleException(std::exception_ptr error);

  // For an error that ends the start-up: one line "title: message" on
  // stderr, the report box where one can be shown, and the exit code 1.
  int ReportStartupFailure(std::exception_ptr error);

  // The one application object of the process, which Dispatch reports to.
  static TCustomApplication& Current();

protected:
  TCustomApplication();
  ~TCustomApplication();

  // Takes the title from the executable's path, as the platform finds it.
  void TakeTitle();

  virtual std::string ExecutablePath() const = 0;
  // The modal error box with the error icon and one OK button, titled with
  // the application's title; returns when the user has dismissed it. Shows
  // nothing where no box can be shown (no display to show it on).
  virtual void ShowErrorBox(const std::string& text) = 0;

private:
  std::string title_;
};

// The forms' side of an application object, for a platform whose forms
// derive from Form (with OnClose and DoCreate): the forms it makes and owns.
template <class Form>
class TFormsApplication : public TCustomApplication {
public:
  // Creates a form, lets the platform finish it (PrepareForm), then runs its
  // OnCreate; the first one created becomes the main window, whose closing
  // ends the application. The application owns every form until
  // DestroyForms, at the end of the run.
  template <class FormClass>
  void CreateForm(FormClass*& reference) {
    auto form = std::make_unique<FormClass>();
    reference = form.get();
    Form& added = *form;
    PrepareForm(added);
    if (forms_.empty()) added.OnClose = [this] { Terminate(); };
    forms_.push_back(std::move(form));
    added.DoCreate();
  }

protected:
  // What the platform does to a form that is built, before its OnCreate.
  virtual void PrepareForm(Form&) {}
  // The main window has closed: the message loop is to end.
  virtual void Terminate() = 0;

  Form* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
  void DestroyForms() { forms_.clear(); }  // the forms go, and their controls with them

private:
  std::vector<std::unique_ptr<Form>> forms_;  // the first is the main window
};

// Runs an event handler; what escapes it goes to the exception report, and
// the message loop carries on.
template <class Handler>
void Dispatch(Handler&& handler) {
  try {
    std::forward<Handler>(handler)();
  } catch (...) {
    TCustomApplication::Current().HandleException(std::current_exception());
  }
}

// A handler as a control's event calls it: through Dispatch.
template <class Sender>
std::function<void(Sender*)> Dispatched(std::function<void(Sender*)> handler) {
  return [handler = std::move(handler)](Sender* sender) { Dispatch([&] { handler(sender); }); };
}
