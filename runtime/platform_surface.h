// What the shared code (ui/Unit1.cpp, app/Project1.cpp and the form
// classes) uses of a platform layer, as concepts that every layer's
// platform/forms.h holds its classes to with one static_assert: a layer
// that drifts from the surface fails to build where it drifted, not in the
// next platform's port.
#pragma once

#include "runtime/custom_application.h"
#include "runtime/drawing_surface.h"

#include <concepts>
#include <functional>
#include <string>

// What handlers get as Sender, and what every control is.
template <class Object>
concept PlatformObject = std::has_virtual_destructor_v<Object>;

// The count field: its whole text, and whether it takes input.
template <class Edit, class Object>
concept PlatformEdit = std::derived_from<Edit, Object> && requires(Edit& edit, const Edit& shown) {
  { shown.Text() } -> std::convertible_to<std::string>;
  { shown.Enabled() } -> std::same_as<bool>;
  edit.SetEnabled(true);
};

// The spinner and the buttons are only made by the form and held in its fields.
template <class Control, class Object>
concept PlatformControl = std::derived_from<Control, Object>;

// The animation timer, a field of the form that the form makes empty and
// sets as its description says; what reads as pressed while it runs
// watches it run (runtime/timer_running.h).
template <class Timer>
concept PlatformTimer = std::default_initializable<Timer> && !std::copy_constructible<Timer> &&
                        requires(Timer& timer, const Timer& shown) {
  { shown.Enabled() } -> std::same_as<bool>;
  timer.SetEnabled(true);
  { shown.Interval() } -> std::same_as<int>;
  timer.SetInterval(5);
  timer.OnTimer = std::function<void(Timer*)>{};
  { shown.Running() } -> std::same_as<bool>;
  timer.WhenRunning(std::function<void(bool)>{});
};

// The form base: its client size now, its close, its drawing surface.
template <class Form, class Object>
concept PlatformForm = std::derived_from<Form, Object> && requires(Form& form, const Form& shown) {
  { shown.Width() } -> std::same_as<int>;
  { shown.Height() } -> std::same_as<int>;
  form.Close();
  { form.Canvas } -> std::convertible_to<DrawingSurface&>;
};

// The application object: the standard report and start-up failure of
// TCustomApplication, with the platform's Initialize, CreateForm and Run.
template <class Application, class Form>
concept PlatformApplication = std::derived_from<Application, TCustomApplication> &&
                              requires(Application& application, Form*& form) {
                                application.Initialize();
                                application.CreateForm(form);
                                application.Run();
                              };

template <class Application, class Form, class Object, class Edit, class UpDown, class Button, class BitBtn,
          class Timer>
concept PlatformSurface = PlatformObject<Object> && PlatformEdit<Edit, Object> &&
                          PlatformControl<UpDown, Object> && PlatformControl<Button, Object> &&
                          PlatformControl<BitBtn, Object> && PlatformTimer<Timer> && PlatformForm<Form, Object> &&
                          PlatformApplication<Application, Form>;
