// The page's side of Project1: the elements of its form over the canvas,
// the frames that drive its timer, the error box, and the end. The program
// (its script and module, compiled from C++) calls Project1Page's methods;
// the page calls the program's entry points (Module._project1_*).
"use strict";

const Project1Page = (() => {
  const program = document.currentScript.dataset.program;
  const scriptUrl = new URL(program + ".js", document.baseURI);
  const main = document.getElementById("program");
  const status = document.getElementById("status");
  const errorBox = document.getElementById("error-box");
  const controls = new Map();  // id -> element (for the spinner, its box)
  let form = null, canvas = null, context = null;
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
  let formWidth = 0, formHeight = 0, surfaceRatio = 0;
  function fitScale() {
    const viewport = document.documentElement;
    return Math.min(1, viewport.clientWidth / formWidth, viewport.clientHeight / formHeight);
  }
  function refit() {
    if (!form) return;
    const scale = fitScale();
    form.style.transform = scale < 1 ? "scale(" + scale + ")" : "";
    main.style.width = formWidth * scale + "px";
    main.style.height = formHeight * scale + "px";
    const ratio = (window.devicePixelRatio || 1) * scale;
    if (surfaceRatio && ratio !== surfaceRatio) call("rescale", ratio);
    surfaceRatio = ratio;
  }
  function watchRatio() {
    const query = matchMedia("(resolution: " + devicePixelRatio + "dppx)");
    query.addEventListener("change", () => {
      refit();
      watchRatio();
    }, {once: true});
  }

  function place(element, x, y, width, height) {
    Object.assign(element.style, {left: x + "px", top: y + "px", width: width + "px", height: height + "px"});
  }

  // A spin button's value is the number its text shows, when it shows one
  // (a plain decimal, as the spinner writes it); its text is always read.
  function showValue(field) {
    const text = field.value;
    if (/^\s*[+-]?\d+$/.test(text)) field.setAttribute("aria-valuenow", Number.parseInt(text, 10));
    else field.removeAttribute("aria-valuenow");
    field.setAttribute("aria-valuetext", text);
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
  }

  function showNextError() {
    if (errorBox.open || !pendingErrors.length) return;
    const [title, text] = pendingErrors.shift();
    document.getElementById("error-title").textContent = title;
    document.getElementById("error-text").textContent = text;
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
    if (!errorBox.open && form) (form.querySelector("input:not(:disabled)") || form.querySelector("button"))?.focus();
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
  }

  return {
    start() {
      window.Module = {
        // The program's own lines (a failed start-up's report) and anything
        // the runtime has to say go to the page's log, not as errors.
        print: (text) => console.log(text),
        printErr: (text) => console.info(text),
        locateFile: (name) => new URL(name, scriptUrl).href,
        onAbort: () => say(program + " could not start in this browser.", true),
      };
      const script = document.createElement("script");
      script.src = scriptUrl.href;
      script.addEventListener("error", () => say(program + " could not be loaded.", true));
      document.head.append(script);
    },

    setTitle(title) { document.title = title; },
    scriptPath() { return scriptUrl.pathname; },

    createForm(width, height, caption, language) {
      form = document.createElement("div");
      form.className = "form";
      if (language) form.lang = language;
      formWidth = width;
      formHeight = height;
      form.setAttribute("role", "application");
      form.setAttribute("aria-label", document.title || caption);
      form.hidden = true;
      place(form, 0, 0, width, height);
      form.style.position = "absolute";
      canvas = document.createElement("canvas");
      canvas.setAttribute("aria-hidden", "true");
      context = canvas.getContext("2d", {alpha: false});
      form.append(canvas);
      main.append(form);
      refit();
      watchRatio();
      addEventListener("resize", refit);
    },

    showForm(shown) {
      form.hidden = !shown;
      if (shown) {
        registerWorkerAfterStart();
        // The keyboard goes to the first control in tab order.
        form.querySelector(".control:not(.updown)")?.focus();
      }
    },

    createControl(id, kind, x, y, width, height, text, tabOrder, label) {
      let element;
      if (kind === "edit") {
        element = document.createElement("input");
        element.type = "text";
        element.value = text;
        if (label) element.setAttribute("aria-label", label);
        element.autocomplete = "off";
        element.spellcheck = false;
        element.inputMode = "numeric";  // a phone's keyboard of digits
        element.addEventListener("keydown", (event) => {
          if ((event.key === "ArrowUp" || event.key === "ArrowDown") && !event.altKey && !event.ctrlKey &&
              !event.metaKey && !event.shiftKey) {
            event.preventDefault();
            call("stepped", id, event.key === "ArrowUp" ? 1 : -1);
          }
        });
      } else if (kind === "updown") {
        // To assistive technology the field is the spin button (spin), and
        // the arrows are its increment and decrement: the arrows themselves
        // are left out.
        element = document.createElement("div");
        element.className = "updown";
        element.setAttribute("aria-hidden", "true");
        // The arrows are drawn by the style sheet, not taken from a font:
        // the same on every machine, and no font fallback to look up.
        for (const [delta, name] of [[1, "up"], [-1, "down"]]) {
          const button = document.createElement("button");
          button.type = "button";
          button.className = name;
          button.tabIndex = -1;  // the spinner never takes the focus
          repeating(button, () => call("stepped", id, delta));
          element.append(button);
        }
      } else {
        element = document.createElement("button");
        element.type = "button";
        if (kind === "bitbtn") {
          element.classList.add("glyph");
          if (label) element.setAttribute("aria-label", label);
          const image = document.createElement("img");
          image.alt = "";
          // Its size given, so that the page's layout never waits for it.
          image.addEventListener("load", () => {
            image.width = image.naturalWidth;
            image.height = image.naturalHeight;
          }, {once: true});
          image.src = text + "-0.png";
          image.srcset = text + "-0.png 1x, " + text + "-0@3x.png 3x";
          image.dataset.glyph = text;
          element.append(image);
        } else {
          element.textContent = text;
        }
        element.addEventListener("click", () => call("clicked", id));
      }
      element.classList.add("control");
      element.dataset.tabOrder = tabOrder;
      place(element, x, y, width, height);
      controls.set(id, element);
      // Tab goes through the controls in the document's order: each stands
      // before the first one later in the form's tab order.
      const later = [...form.querySelectorAll(".control")].find((e) => Number(e.dataset.tabOrder) > tabOrder);
      form.insertBefore(element, later ?? null);
    },

    spin(id, minimum, maximum) {
      const field = controls.get(id);
      field.setAttribute("role", "spinbutton");
      field.setAttribute("aria-valuemin", minimum);
      field.setAttribute("aria-valuemax", maximum);
      field.addEventListener("input", () => showValue(field));
      showValue(field);
    },

    enabled(id) { return !controls.get(id).disabled; },
    setEnabled(id, enabled) {
      const element = controls.get(id);
      element.disabled = !enabled;
      const image = element.querySelector("img[data-glyph]");
      if (image) {
        const half = image.dataset.glyph + (enabled ? "-0" : "-1");
        image.src = half + ".png";
        image.srcset = half + ".png 1x, " + half + "@3x.png 3x";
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

    showErrorBox(title, text) {
      registerWorkerAfterStart();
      pendingErrors.push([title, text]);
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

Project1Page.start();
