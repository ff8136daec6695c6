// The program's error boxes, one at a time in the page's modal dialog. The
// control that had the keyboard when the box came up gets it back, as on the
// desktop; where it cannot take it now, the first that can.
"use strict";

// The box has the keyboard itself as it opens, and its button this long
// after: a screen reader reads the box as the keyboard reaches it, its
// title and message once, then the button. (Orca reads nothing of a modal
// box whose button has the keyboard from the start: the control that had it
// has left the page's tree, and Orca moves on without a word.)
const BUTTON_TAKES_THE_KEYBOARD_AFTER_MS = 150;

class ErrorBox {
  // FORM tells the form shown now (none once the program has ended).
  constructor(dialog, form) {
    this.dialog = dialog;
    this.form = form;
    this.pending = [];
    this.focusBefore = null;
    this.ok = document.getElementById("error-ok");
    this.okTimer = 0;
    // Until its button has the keyboard, the box's keys are the button's.
    dialog.addEventListener("keydown", (event) => {
      if (event.target !== dialog || (event.key !== "Enter" && event.key !== " ")) return;
      event.preventDefault();
      this.ok.click();
    });
    // A click outside the box (on its backdrop), which the box blocks, leaves the keyboard where
    // it is in the box, as a desktop's modal box keeps it.
    document.addEventListener("pointerdown", (event) => {
      if (dialog.open && (event.target === dialog || !dialog.contains(event.target))) event.preventDefault();
    }, true);
    dialog.addEventListener("close", () => {
      clearTimeout(this.okTimer);
      this.showNext();
      const shown = this.form();
      if (dialog.open || !shown) return;
      const back = this.focusBefore;
      this.focusBefore = null;
      if (back && shown.contains(back) && !back.disabled) back.focus();
      else (shown.querySelector("input:not(:disabled)") || shown.querySelector("button"))?.focus();
    });
  }

  get open() { return this.dialog.open; }

  show(title, text, language) {
    this.pending.push([title, text, language]);
    this.showNext();
  }

  showNext() {
    if (this.dialog.open || !this.pending.length) return;
    const [title, text, language] = this.pending.shift();
    document.getElementById("error-title").textContent = title;
    const message = document.getElementById("error-text");
    message.textContent = text;
    if (language) message.lang = language;
    else message.removeAttribute("lang");
    if (this.form()?.contains(document.activeElement)) this.focusBefore = document.activeElement;
    this.dialog.showModal();
    this.dialog.focus();
    this.okTimer = setTimeout(() => {
      if (this.dialog.open && document.activeElement === this.dialog) this.ok.focus();
    }, BUTTON_TAKES_THE_KEYBOARD_AFTER_MS);
  }
}
