// A field and its spinner's arrows, one spin button to whoever reads the
// page: the arrows are the field's parts, never objects of their own, until
// the field is greyed and they take the keyboard in its place.
"use strict";

const SpinButtons = (() => {
  const arrowsOf = new Map();  // a spinner's arrows, by their field
  const boundsOf = new Map();  // a field's [minimum, maximum]

  const plainArrowKey = (event) => (event.key === "ArrowUp" || event.key === "ArrowDown") &&
      !event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey;

  // Up and Down on ELEMENT step by one, up or down.
  function stepByArrowKeys(element, step) {
    element.addEventListener("keydown", (event) => {
      if (!plainArrowKey(event)) return;
      event.preventDefault();
      step(event.key === "ArrowUp" ? 1 : -1);
    });
  }

  // The count a text shows, read as the program reads the count (spaces
  // first, a sign, then decimal digits or hexadecimal ones after "$", "x"
  // or "0x", within 32 bits), when it lies within the bounds; null for any
  // other text. The program's own rule, held to the same table of texts.
  function countIn(text, [minimum, maximum]) {
    const match = /^ *([+-]?)(?:(?:\$|0?[xX])([0-9a-fA-F]+)|([0-9]+))$/.exec(text);
    if (!match) return null;
    const magnitude = match[2] !== undefined ? Number.parseInt(match[2], 16) : Number.parseInt(match[3], 10);
    const count = match[1] === "-" ? -magnitude : magnitude;
    return count >= minimum && count <= maximum ? count : null;
  }

  // A spin button's value is the count its text shows, when it shows one;
  // any other text ("abc", "11", nothing) has no number, only its text as
  // the value's text.
  function showValue(field) {
    const bounds = boundsOf.get(field);
    if (!bounds) return;
    const count = countIn(field.value, bounds);
    for (const element of [field, arrowsOf.get(field)]) {
      if (!element) continue;
      if (count === null) element.removeAttribute("aria-valuenow");
      else element.setAttribute("aria-valuenow", count);
      element.setAttribute("aria-valuetext", field.value);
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

  // The arrows' box's two buttons, each stepping by its delta.
  function arrows(box, step) {
    for (const [delta, name] of [[1, "up"], [-1, "down"]]) repeating(box.querySelector("." + name), () => step(delta));
  }

  // FIELD and ARROWS become one spin button between MINIMUM and MAXIMUM;
  // the arrows' keys step as STEP does.
  function join(field, arrows, minimum, maximum, step) {
    arrowsOf.set(field, arrows);
    boundsOf.set(field, [minimum, maximum]);
    for (const element of [field, arrows]) {
      element.setAttribute("aria-valuemin", minimum);
      element.setAttribute("aria-valuemax", maximum);
    }
    field.setAttribute("role", "spinbutton");
    arrows.setAttribute("aria-label", field.getAttribute("aria-label") || "");
    for (const arrow of arrows.querySelectorAll("button")) arrow.setAttribute("aria-hidden", "true");
    stepByArrowKeys(arrows, step);
    // Typed keys are told by the browser as text; the value follows once
    // the field is left (or stepped). Told as it changes, it would be a
    // second announcement of each key, and would leave the first step at
    // a bound after typing silent (the value would be the same again).
    field.addEventListener("blur", () => showValue(field));
    showValue(field);
    arrowsTakeTheKeyboard(field, field.disabled);
  }

  return {countIn, stepByArrowKeys, showValue, arrowsTakeTheKeyboard, arrows, join};
})();
