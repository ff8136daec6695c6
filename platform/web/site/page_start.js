// What the page does before its first paint: the form fitted to the
// viewport and a click on it kept until the program has it. The rest of the
// page (page.js, with the scripts it uses) and the program come once the
// form is on the screen: run before the first frame, or just after it, they
// would only hold the frame back.
"use strict";

const PageStart = (() => {
  const script = document.currentScript;
  const program = script.dataset.program;
  // The site's files are named by their content; these are their names.
  const files = JSON.parse(script.dataset.files || "{}");
  const fileUrl = (name) => new URL(files[name] ?? name, document.baseURI);
  const form = document.querySelector("#program > .form");

  const fit = new FormFit(form, document.getElementById("program"));
  fit.refit();
  const keptClick = new KeptClick(form);
  for (const field of form?.querySelectorAll("input.control") ?? []) selectOnFocus(field);

  // The first paint of the form's text and images is told once it is on the
  // screen (a paint of the background alone may come a frame before it);
  // where the browser tells none, or there is no form to paint, the next
  // frame stands for it. What follows waits until the browser has nothing
  // else to do, a moment at most.
  function afterFirstPaint(then) {
    const soon = () => (window.requestIdleCallback ? requestIdleCallback(then, {timeout: 100}) : setTimeout(then));
    if (!form || !window.PerformanceObserver?.supportedEntryTypes?.includes("paint")) {
      requestAnimationFrame(soon);
      return;
    }
    new PerformanceObserver((list, observer) => {
      if (!list.getEntriesByName("first-contentful-paint").length) return;
      observer.disconnect();
      soon();
    }).observe({type: "paint", buffered: true});
  }

  afterFirstPaint(() => {
    // Where they come from the network (a visit the worker does not answer),
    // the program's files are fetched beside the rest, not after it. Asked
    // for before the paint, they would share a slow link with it.
    if (!navigator.serviceWorker?.controller) {
      for (const [name, kind] of [[program + ".js", "script"], [program + ".wasm", "fetch"]]) {
        const hint = Object.assign(document.createElement("link"), {rel: "preload", href: fileUrl(name).href, as: kind});
        if (kind === "fetch") {
          hint.type = "application/wasm";
          hint.crossOrigin = "anonymous";
        }
        document.head.append(hint);
      }
    }
    const rest = document.createElement("script");
    rest.src = fileUrl("page.js").href;
    rest.addEventListener("error", () => StatusLine.say(program + " could not be loaded.", true));
    document.head.append(rest);
  });

  return {program, fileUrl, fit, keptClick};
})();
