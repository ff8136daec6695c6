/*
 * Builds forms in memory from description texts and plays a queue of events against them. Load
 * parses a resource, reads the form's settings, then makes each control and puts it in its field;
 * Run shows the main form and hands out events until the program terminates or the queue is empty.
 * The application object and the resource map live as long as the process, so tests sharing it
 * have to call Reset and set their resources again.
 */
#include "platform/forms.h"

#include "runtime/exceptions.h"
#include "runtime/form_description.h"
#include "runtime/spinner_step.h"


namespace {

TApplication TheApplication;

using Handler = std::function<void(TObject*)>;
using Handlers = std::map<std::string, Handler>;

std::unique_ptr<TControl> MakeControl(const FormObject& object, const Handlers& handlers,
                                      const std::map<std::string, TControl*>& made) {
  // Nothing is placed here, but reading these properties checks that they are there and are
  // numbers, and marks them as read for the check on unread ones.
  for (const char* place : {"Left", "Top", "Width", "Height", "TabOrder"}) object.Integer(place);
  if (object.class_name == "TEdit") {
    auto edit = std::make_unique<TEdit>();
    edit->SetText(object.Text("Text"));
    return edit;
  }
  if (object.class_name == "TUpDown") {
    auto spinner = std::make_unique<TUpDown>();
    spinner->minimum = object.Integer("Min");
    spinner->maximum = object.Integer("Max");
    spinner->position = object.Integer("Position");
    object.OneOf("Wrap", {"False"});
    // Only controls made so far are in the map, so the field has to come before its spinner in the
    // description.
    const auto field = made.find(object.Text("Associate"));
    if (field == made.end()) throw EResNotFound(object.name + ".Associate: no field " + object.Text("Associate"));
    spinner->Associate(dynamic_cast<TEdit*>(field->second));
    return spinner;
  }
  if (object.class_name == "TButton" || object.class_name == "TBitBtn") {
    std::unique_ptr<TButton> button;
    if (object.class_name == "TButton") {
      button = std::make_unique<TButton>();
      button->SetText(object.Text("Caption"));
    } else {
      button = std::make_unique<TBitBtn>();
      // Read for the same reason as the place: the button has no picture here, yet the properties
      // must count as known.
      object.Text("Glyph");
      object.Integer("NumGlyphs");
    }
    if (const Handler* handler = FindHandler(handlers, object, "OnClick")) button->OnClick = Dispatched(*handler);
    return button;
  }
  throw EResNotFound("Class " + object.class_name + " not found");
}

}  // namespace

TApplication* Application = &TheApplication;

std::map<std::string, std::string>& FakeResources() {
  static std::map<std::string, std::string> resources;
  return resources;
}

void TUpDown::Step(int delta) {
  // The step starts from the field's text as well as the stored position; without a field the text
  // is empty.
  position = NextSpinnerPosition(field_ ? field_->Text() : std::string(), position, delta, minimum, maximum);
  if (field_) field_->SetText(std::to_string(position));
}

void TTimer::Elapse() {
  // A disabled timer ignores the call, so a queued tick after a stop does nothing.
  if (enabled_ && OnTimer) Dispatch([this] { OnTimer(this); });
}

void TForm::Close() {
  visible_ = false;
  if (OnClose) OnClose();
}

void TForm::DoCreate() {
  if (on_create_) on_create_(this);
}

void TForm::Load(const std::string& resource, const std::vector<ComponentField>& fields, const Handlers& handlers) {
  const auto text = FakeResources().find(resource);
  if (text == FakeResources().end()) throw EResNotFound("Resource " + resource + " not found");
  const FormDescription description = ParseFormDescription(text->second);
  const FormObject& form = description.form;
  for (const char* setting : {"Left", "Top", "PixelsPerInch", "Font.Height"}) form.Integer(setting);
  for (const char* setting : {"Caption", "BorderStyle", "Color", "Font.Charset", "Font.Color", "Font.Name"})
    form.Text(setting);
  width_ = form.Integer("ClientWidth");
  height_ = form.Integer("ClientHeight");
  // Only stored here; the handler runs when DoCreate is called.
  if (const Handler* handler = FindHandler(handlers, form, "OnCreate")) on_create_ = *handler;
  // Has to come after the last read of a form property, or a known one would be reported as
  // unknown.
  form.CheckEveryPropertyRead();

  std::map<std::string, TControl*> made;
  LoadComponents(description, fields, handlers, [&](const FormObject& object) {
    controls_.push_back(MakeControl(object, handlers, made));
    // controls_ owns the control; the map holds a plain pointer for later components to look up
    // and lasts only for this load.
    return made[object.name] = controls_.back().get();
  });
}

void TApplication::Run() {
  if (!MainForm()) return;
  MainForm()->Show();
  while (!terminated_ && !events.empty()) {
    // The event leaves the queue before it runs, so a handler may queue more, and the events left
    // after a close are exactly those that never ran.
    const auto event = std::move(events.front());
    events.pop_front();
    event();
  }
  // The forms are gone once Run returns, so a test has to look at them from inside an event.
  DestroyForms();
}

void TApplication::Reset() {
  DestroyForms();
  events.clear();
  error_boxes.clear();
  error_lines.clear();
  terminated_ = false;
}
