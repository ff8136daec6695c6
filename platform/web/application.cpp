// The page's application object: the program's loop is the page's own, its
// box the page's dialog, its end the page's "has ended" line.
#include "dom.h"
#include "platform/application.h"
#include "platform/timer.h"
#include "runtime/exception_report_text.h"

namespace {

TApplication TheApplication;

}  // namespace

TApplication* Application = &TheApplication;

void TApplication::Initialize() {
  TakeTitle();
  dom::SetTitle(Title());
}

void TApplication::Run() {
  if (TForm* main_form = MainForm()) main_form->Show();
}

void TApplication::Terminate() {
  // The form has left the page; the page says that the program has ended
  // (and closes its window where it may: an installed app's).
  StopTimers();
  dom::Ended(Title());
}

std::string TApplication::ExecutablePath() const { return dom::ScriptPath(); }

void TApplication::ShowErrorBox(const std::string& text) { dom::ShowErrorBox(Title(), text, MessagesLanguage); }
