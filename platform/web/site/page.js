// The page's side of Project1: the calls the program makes of its page. The
// form's elements come with the page (the program wrote them at build time);
// the program (its script and module, compiled from C++) takes them over and
// calls Project1Page's methods; the page calls the program's entry points
// (Module._project1_*). It comes once the form is on the screen, and starts
// the program.
"use strict";

const Project1Page = (() => {
  const {program, fileUrl, fit, keptClick} = PageStart;
  const scriptUrl = fileUrl(program + ".js");
  const controls = new Map();  // id -> element (for the spinner, its box)
  let form = document.querySelector("#program > .form"), canvas = null, context = null;
  let programReady = false, surfaceRatio = 0;

  const call = (entry, ...args) => Module["_project1_" + entry](...args);

  // The surface is made at the device pixels a pixel of the form has, so the
  // figure bounces in device pixels, one device pixel wide; a change is a
  // repaint.
  fit.onRatio = (ratio) => {
    if (!programReady) return;
    if (surfaceRatio && ratio !== surfaceRatio) call("rescale", ratio);
    surfaceRatio = ratio;
  };
  const errorBox = new ErrorBox(document.getElementById("error-box"), () => form);
  const frames = new Frames((elapsed) => call("frame", elapsed), () => errorBox.open);

  function cannotGoOn(text) {
    OfflineCopy.registerAfterStart();
    StatusLine.say(text, true);
  }

  return {
    start() {
      window.Module = {
        // The program's own lines (a failed start-up's report) and anything
        // the runtime has to say go to the page's log, not as errors.
        print: (text) => console.log(text),
        printErr: (text) => console.info(text),
        locateFile: (name) => fileUrl(name).href,
        onAbort: () => cannotGoOn(program + " could not start in this browser."),
      };
      const script = document.createElement("script");
      script.src = scriptUrl.href;
      script.addEventListener("error", () => cannotGoOn(program + " could not be loaded."));
      document.head.append(script);
    },

    setTitle(title) { document.title = title; },
    // The program's script as the program knows it: by its own name.
    scriptPath() { return new URL(program + ".js", document.baseURI).pathname; },

    // The form and its controls are the page's own elements, which the
    // program takes over: the description it reads is the one they were
    // written from.
    createForm() {
      if (!form) throw new Error("the page has no form for the program");
      canvas = form.querySelector("canvas");
      context = canvas.getContext("2d", {alpha: false});
      programReady = true;
      keptClick.stopKeeping();
      fit.refit();
      fit.watchRatio();
    },

    showForm(shown) {
      form.hidden = !shown;
      if (shown) {
        OfflineCopy.registerAfterStart();
        // The keyboard goes to the first control in tab order, unless the
        // user has put it somewhere already.
        if (!form.contains(document.activeElement)) form.querySelector(".control:not(.updown)")?.focus();
        if (keptClick.pending) setTimeout(() => keptClick.actOn(form));
      }
    },

    createControl(id, kind) {
      const element = document.getElementById("control-" + id);
      if (!element) throw new Error("the page's form has no control " + id);
      const step = (delta) => call("stepped", id, delta);
      if (kind === "edit") SpinButtons.stepByArrowKeys(element, step);
      else if (kind === "updown") SpinButtons.arrows(element, step);
      else element.addEventListener("click", () => call("clicked", id));
      controls.set(id, element);
    },

    spin(id, spinnerId, minimum, maximum) {
      SpinButtons.join(controls.get(id), controls.get(spinnerId), minimum, maximum,
                       (delta) => call("stepped", spinnerId, delta));
    },

    setPressed(id, pressed) { controls.get(id).setAttribute("aria-pressed", pressed ? "true" : "false"); },
    enabled(id) { return !controls.get(id).disabled; },
    setEnabled(id, enabled) {
      const element = controls.get(id);
      element.disabled = !enabled;
      SpinButtons.arrowsTakeTheKeyboard(element, !enabled);
      const image = element.querySelector("img[data-glyph]");
      if (image) {
        const half = image.dataset.glyph + (enabled ? "-0" : "-1");
        image.srcset = fileUrl(half + ".png") + " 1x, " + fileUrl(half + "@3x.png") + " 3x";
        image.src = fileUrl(half + ".png");
      }
    },
    text(id) {
      const element = controls.get(id);
      return element.tagName === "INPUT" ? element.value : element.textContent;
    },
    setText(id, text) {
      const element = controls.get(id);
      if (element.tagName === "INPUT") {
        // The caret and the selection stay where they stood, within the new
        // text: a caret that a step moves is told as the step a second time.
        const {selectionStart: start, selectionEnd: end, selectionDirection: direction} = element;
        element.value = text;
        if (document.activeElement === element)
          element.setSelectionRange(Math.min(start, text.length), Math.min(end, text.length), direction);
        SpinButtons.showValue(element);
      } else {
        element.textContent = text;
      }
    },

    devicePixelRatio() { return surfaceRatio || (window.devicePixelRatio || 1) * fit.scale(); },
    resizeCanvas(width, height) {
      canvas.width = width;
      canvas.height = height;
    },
    putPixels(heap, address, stride, x, y, width, height) {
      // The changed rectangle's rows, out of the module's memory.
      const rows = new Uint8ClampedArray(heap.buffer, address + 4 * (y * stride), 4 * stride * height);
      const image = new ImageData(rows, stride, height);
      context.putImageData(image, 0, y, x, 0, width, height);
    },

    ticking(on) { frames.tick(on); },

    showErrorBox(title, text, language) {
      OfflineCopy.registerAfterStart();
      errorBox.show(title, text, language);
    },

    ended(title) {
      frames.tick(false);
      form?.remove();
      form = null;
      fit.release();
      // An installed app's window closes, as an app's does. A tab stays,
      // saying so: a browser lets a page close the tab it was the first
      // document of, which the page did not open.
      if (!matchMedia("(display-mode: browser)").matches) window.close();
      cannotGoOn(title + " has ended.");
    },
  };
})();

Project1Page.start();
