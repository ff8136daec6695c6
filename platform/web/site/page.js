// The page's side of Project1: the elements of its form over the canvas,
// the frames that drive its timer, the error box, and the end. The form's
// elements come with the page (the program wrote them at build time); the
// program (its script and module, compiled from C++) takes them over and
// calls Project1Page's methods; the page calls the program's entry points
// (Module._project1_*).
"use strict";

const Project1Page = (() => {
  const program = document.currentScript.dataset.program;
  // The site's files are named by their content; these are their names.
  const files = JSON.parse(document.currentScript.dataset.files || "{}");
  const fileUrl = (name) => new URL(files[name] ?? name, document.baseURI);
  const scriptUrl = fileUrl(program + ".js");
  const main = document.getElementById("program");
  const status = document.getElementById("status");
  const errorBox = document.getElementById("error-box");
  const controls = new Map();  // id -> element (for the spinner, its box)
  let form = document.querySelector("#program > .form"), canvas = null, context = null;
  let ticking = false, frameRequest = 0, lastFrame = null;
  const pendingErrors = [];

  const call = (entry, ...args) => Module["_project1_" + entry](...args);

  // Frames: while a timer is on and no box is up, each frame the page shows
  // runs the ticks that came due since the last one.
  function frame(now) {
    frameRequest = 0;
    if (!ticking) return;
    if (errorBox.open) {
      lastFrame = null;
    } else {
      // A frame stamped before the click that started the timer hands it no time.
      const elapsed = lastFrame === null ? 0 : Math.max(0, now - lastFrame);
      lastFrame = lastFrame === null ? now : Math.max(now, lastFrame);
      call("frame", elapsed);
    }
    if (ticking && !frameRequest) frameRequest = requestAnimationFrame(frame);
  }

  // The form whole on every screen: where the viewport is smaller than the
  // form, the form is scaled down to fit it; where it is larger, it stands
  // at its own size. The surface is made at the device pixels it then has
  // (the device-pixel ratio times that scale), so the figure bounces in
  // device pixels, one device pixel wide. A window resized, a phone turned,
  // a zoom and another monitor all come here, and a change is a repaint.
  let formWidth = form?.offsetWidth ?? 0, formHeight = form?.offsetHeight ?? 0, surfaceRatio = 0;
  // The viewport as it is once the form fits it: measured with the form out
  // of the layout, so without the scrollbars that the form, not yet fitted,
  // would bring (in the same task, so nothing is drawn meanwhile).
  function fitScale() {
    const display = form.style.display, width = main.style.width, height = main.style.height;
    form.style.display = "none";
    main.style.width = main.style.height = "0px";
    const viewport = document.documentElement;
    const scale = Math.min(1, viewport.clientWidth / formWidth, viewport.clientHeight / formHeight);
    form.style.display = display;
    main.style.width = width;
    main.style.height = height;
    return scale;
  }
  function refit() {
    if (!form) return;
    const scale = fitScale();
    form.style.transform = scale < 1 ? "scale(" + scale + ")" : "";
    main.style.width = formWidth * scale + "px";
    main.style.height = formHeight * scale + "px";
    document.documentElement.classList.add("fitted");
    const ratio = (window.devicePixelRatio || 1) * scale;
    if (!programReady) return;
    if (surfaceRatio && ratio !== surfaceRatio) call("rescale", ratio);
    surfaceRatio = ratio;
  }
  // Fitted from the first paint on, the program or not.
  let programReady = false;
  refit();
  addEventListener("resize", refit);
  function watchRatio() {
    const query = matchMedia("(resolution: " + devicePixelRatio + "dppx)");
    query.addEventListener("change", () => {
      refit();
      watchRatio();
    }, {once: true});
  }

  // Until the program has taken the form over, the last click on one of its
  // buttons is kept, and acted on once it has.
  let keptClick = null;
  form?.addEventListener("click", (event) => {
    if (programReady) return;
    const button = event.target.closest("button");
    if (button && form.contains(button)) keptClick = button;
  });
  function actOnKeptClick() {
    const button = keptClick;
    keptClick = null;
    if (!button || button.disabled || !form) return;
    if (button.closest(".updown")) button.dispatchEvent(new CustomEvent("step"));
    else button.click();
  }

  const arrowsOf = new Map();  // a spinner's arrows, by their field

  // A spin button's value is the number its text shows, when it shows one
  // (a plain decimal, as the spinner writes it); its text is always read.
  function showValue(field) {
    const text = field.value;
    for (const element of [field, arrowsOf.get(field)]) {
      if (!element) continue;
      if (/^\s*[+-]?\d+$/.test(text)) element.setAttribute("aria-valuenow", Number.parseInt(text, 10));
      else element.removeAttribute("aria-valuenow");
      element.setAttribute("aria-valuetext", text);
    }
  }

  // While the field is greyed its spinner's arrows take the keyboard
  // (between the field's place and the next control), as the same spin
  // button with the same value; then they are left out again, and the
  // field has the keyboard back if they had it.
  function arrowsTakeTheKeyboard(field, take) {
    const arrows = arrowsOf.get(field);
    if (!arrows) return;
    if (take) {
      arrows.tabIndex = 0;
      arrows.setAttribute("role", "spinbutton");
      arrows.removeAttribute("aria-hidden");
    } else {
      const had = document.activeElement === arrows;
      arrows.removeAttribute("tabindex");
      arrows.removeAttribute("role");
      arrows.setAttribute("aria-hidden", "true");
      if (had) field.focus();
    }
  }

  // A held arrow repeats, as the desktop spinners' do.
  function repeating(button, step) {
    let timer = 0;
    const stop = () => { clearTimeout(timer); timer = 0; };
    const repeat = (delay) => { step(); timer = setTimeout(() => repeat(50), delay); };
    button.addEventListener("pointerdown", (event) => {
      if (event.button !== 0) return;
      event.preventDefault();
      button.setPointerCapture(event.pointerId);
      repeat(400);
    });
    for (const end of ["pointerup", "pointercancel", "lostpointercapture"]) button.addEventListener(end, stop);
    // The keyboard's Space or Enter on an arrow, for whoever reaches it so.
    button.addEventListener("click", (event) => { if (event.detail === 0) step(); });
    button.addEventListener("step", step);  // a click kept from before the program was ready
  }

  // The control that had the keyboard when the box came up gets it back, as
  // on the desktop; where it cannot take it now, the first that can.
  let focusBeforeBox = null;
  function showNextError() {
    if (errorBox.open || !pendingErrors.length) return;
    const [title, text, language] = pendingErrors.shift();
    document.getElementById("error-title").textContent = title;
    const message = document.getElementById("error-text");
    message.textContent = text;
    if (language) message.lang = language;
    else message.removeAttribute("lang");
    if (form?.contains(document.activeElement)) focusBeforeBox = document.activeElement;
    errorBox.showModal();
    document.getElementById("error-ok").focus();
  }
  // A click outside the box (on its backdrop), which the box blocks, leaves the keyboard in it,
  // as a desktop's modal box keeps it.
  document.addEventListener("pointerdown", (event) => {
    if (errorBox.open && (event.target === errorBox || !errorBox.contains(event.target))) {
      event.preventDefault();
      document.getElementById("error-ok").focus();
    }
  }, true);
  errorBox.addEventListener("close", () => {
    showNextError();
    if (errorBox.open || !form) return;
    const back = focusBeforeBox;
    focusBeforeBox = null;
    if (back && form.contains(back) && !back.disabled) back.focus();
    else (form.querySelector("input:not(:disabled)") || form.querySelector("button"))?.focus();
  });

  // The service worker fetches the whole site from the same server to cache
  // it: it waits until the program has shown its first frame (or could not),
  // so as not to slow the start.
  let workerRegistered = false;
  function registerWorkerAfterStart() {
    if (workerRegistered) return;
    workerRegistered = true;
    if ("serviceWorker" in navigator && location.protocol !== "file:")
      requestAnimationFrame(() => setTimeout(() => navigator.serviceWorker.register("sw.js").catch(() => {})));
  }

  function say(text, restart) {
    registerWorkerAfterStart();
    status.textContent = text;
    if (restart) {
      const again = document.createElement("button");
      again.textContent = "Start again";
      again.addEventListener("click", () => location.reload());
      status.append(again);
    }
    status.hidden = false;
    // The keyboard goes with what is left to do, not to the page's body.
    if (restart) status.querySelector("button").focus();
  }

  return {
    start() {
      window.Module = {
        // The program's own lines (a failed start-up's report) and anything
        // the runtime has to say go to the page's log, not as errors.
        print: (text) => console.log(text),
        printErr: (text) => console.info(text),
        locateFile: (name) => fileUrl(name).href,
        onAbort: () => say(program + " could not start in this browser.", true),
      };
      const script = document.createElement("script");
      script.src = scriptUrl.href;
      script.addEventListener("error", () => say(program + " could not be loaded.", true));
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
      refit();
      watchRatio();
    },

    showForm(shown) {
      form.hidden = !shown;
      if (shown) {
        registerWorkerAfterStart();
        // The keyboard goes to the first control in tab order, unless the
        // user has put it somewhere already.
        if (!form.contains(document.activeElement)) form.querySelector(".control:not(.updown)")?.focus();
        if (keptClick) setTimeout(actOnKeptClick);
      }
    },

    createControl(id, kind) {
      const element = document.getElementById("control-" + id);
      if (!element) throw new Error("the page's form has no control " + id);
      if (kind === "edit") {
        element.addEventListener("keydown", (event) => {
          if ((event.key === "ArrowUp" || event.key === "ArrowDown") && !event.altKey && !event.ctrlKey &&
              !event.metaKey && !event.shiftKey) {
            event.preventDefault();
            call("stepped", id, event.key === "ArrowUp" ? 1 : -1);
          }
        });
      } else if (kind === "updown") {
        for (const [delta, name] of [[1, "up"], [-1, "down"]])
          repeating(element.querySelector("." + name), () => call("stepped", id, delta));
      } else {
        element.addEventListener("click", () => call("clicked", id));
      }
      controls.set(id, element);
    },

    spin(id, spinnerId, minimum, maximum) {
      const field = controls.get(id);
      const arrows = controls.get(spinnerId);
      arrowsOf.set(field, arrows);
      for (const element of [field, arrows]) {
        element.setAttribute("aria-valuemin", minimum);
        element.setAttribute("aria-valuemax", maximum);
      }
      field.setAttribute("role", "spinbutton");
      arrows.setAttribute("aria-label", field.getAttribute("aria-label") || "");
      // Its two arrows are the spin button's own parts, never objects of their own.
      for (const arrow of arrows.querySelectorAll("button")) arrow.setAttribute("aria-hidden", "true");
      arrows.addEventListener("keydown", (event) => {
        if ((event.key === "ArrowUp" || event.key === "ArrowDown") && !event.altKey && !event.ctrlKey &&
            !event.metaKey && !event.shiftKey) {
          event.preventDefault();
          call("stepped", spinnerId, event.key === "ArrowUp" ? 1 : -1);
        }
      });
      field.addEventListener("input", () => showValue(field));
      showValue(field);
      arrowsTakeTheKeyboard(field, field.disabled);
    },

    setPressed(id, pressed) { controls.get(id).setAttribute("aria-pressed", pressed ? "true" : "false"); },
    enabled(id) { return !controls.get(id).disabled; },
    setEnabled(id, enabled) {
      const element = controls.get(id);
      element.disabled = !enabled;
      arrowsTakeTheKeyboard(element, !enabled);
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
        element.value = text;
        showValue(element);
      } else {
        element.textContent = text;
      }
    },

    devicePixelRatio() { return surfaceRatio || (window.devicePixelRatio || 1) * fitScale(); },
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

    ticking(on) {
      ticking = on;
      // Time counts from now, the click that started the timer: the first
      // frame 5 ms or more after it runs the first tick.
      lastFrame = on ? performance.now() : null;
      if (on && !frameRequest) frameRequest = requestAnimationFrame(frame);
    },

    showErrorBox(title, text, language) {
      registerWorkerAfterStart();
      pendingErrors.push([title, text, language]);
      showNextError();
    },

    ended(title) {
      ticking = false;
      form?.remove();
      form = null;
      window.close();  // closes an installed app's window; a tab stays
      say(title + " has ended.", true);
    },
  };
})();

// The program comes once the form is on the screen: its download and
// compiling do not hold back the first paint.
requestAnimationFrame(() => setTimeout(() => Project1Page.start()));
