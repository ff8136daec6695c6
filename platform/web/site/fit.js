// The form whole on every screen: where the viewport is smaller than the
// form, the form is scaled down to fit it; where it is larger, it stands at
// its own size. A window resized, a phone turned, a zoom and another monitor
// all come here; each fit hands on the device pixels a pixel of the form then
// has (the device-pixel ratio times that scale).
"use strict";

class FormFit {
  constructor(form, main, onRatio = () => {}) {
    this.form = form;
    this.main = main;
    this.onRatio = onRatio;
    this.width = form?.offsetWidth ?? 0;
    this.height = form?.offsetHeight ?? 0;
    addEventListener("resize", () => this.refit());
  }

  // The viewport as it is once the form fits it: measured with the form out
  // of the layout, so without the scrollbars that the form, not yet fitted,
  // would bring (in the same task, so nothing is drawn meanwhile).
  scale() {
    const form = this.form, main = this.main;
    const display = form.style.display, width = main.style.width, height = main.style.height;
    form.style.display = "none";
    main.style.width = main.style.height = "0px";
    const viewport = document.documentElement;
    const scale = Math.min(1, viewport.clientWidth / this.width, viewport.clientHeight / this.height);
    form.style.display = display;
    main.style.width = width;
    main.style.height = height;
    return scale;
  }

  refit() {
    const form = this.form;
    if (!form) return;
    const scale = this.scale();
    form.style.transform = scale < 1 ? "scale(" + scale + ")" : "";
    this.main.style.width = this.width * scale + "px";
    this.main.style.height = this.height * scale + "px";
    document.documentElement.classList.add("fitted");
    this.onRatio((window.devicePixelRatio || 1) * scale);
  }

  // A change of the device-pixel ratio alone (a zoom, another monitor) comes
  // with no resize.
  watchRatio() {
    const query = matchMedia("(resolution: " + devicePixelRatio + "dppx)");
    query.addEventListener("change", () => {
      this.refit();
      this.watchRatio();
    }, {once: true});
  }

  // The form has gone: nothing is left to fit.
  release() { this.form = null; }
}
