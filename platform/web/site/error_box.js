// The program's error boxes, one at a time in the page's modal dialog. The
// control that had the keyboard when the box came up gets it back, as on the
// desktop; where it cannot take it now, the first that can.
"use strict";

class ErrorBox {
  // FORM tells the form shown now (none once the program has ended).
  constructor(dialog, form) {
    this.dialog = dialog;
    this.form = form;
    this.pending = [];
    this.focusBefore = null;
    this.ok = document.getElementById("error-ok");
    // A click outside the box (on its backdrop), which the box blocks, leaves the keyboard in it,
    // as a desktop's modal box keeps it.
    document.addEventListener("pointerdown", (event) => {
      if (dialog.open && (event.target === dialog || !dialog.contains(event.target))) {
        event.preventDefault();
        this.ok.focus();
      }
    }, true);
    dialog.addEventListener("close", () => {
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
    this.ok.focus();
  }
}
