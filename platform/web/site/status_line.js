// The page's own line below the form: why the program is not there, with a
// way to start it again.
"use strict";

const StatusLine = (() => {
  const status = document.getElementById("status");
  return {
    say(text, restart) {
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
    },
  };
})();
