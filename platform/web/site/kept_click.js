// Until the program has taken the form over, the last click on one of its
// buttons is kept, and acted on once it has.
"use strict";

class KeptClick {
  constructor(form) {
    this.button = null;
    this.keeping = true;
    form?.addEventListener("click", (event) => {
      if (!this.keeping) return;
      const button = event.target.closest("button");
      if (button && form.contains(button)) this.button = button;
    });
  }

  get pending() { return this.button !== null; }

  // The program has the form: clicks are its own from now on.
  stopKeeping() { this.keeping = false; }

  // The kept click, on the form the program now shows (if it still does).
  actOn(form) {
    const button = this.button;
    this.button = null;
    if (!button || button.disabled || !form) return;
    if (button.closest(".updown")) button.dispatchEvent(new CustomEvent("step"));
    else button.click();
  }
}
