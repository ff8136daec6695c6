// A text field's text is selected whenever the field takes the keyboard
// but by a click or a tap, as a desktop's own fields are: a count typed at
// once replaces the one shown. Chromium selects it on Tab itself; not when
// the page gives the field the keyboard, as at its start.
"use strict";

function selectOnFocus(field) {
  if (!field) return;
  let pointed = false;  // a click or a tap put the caret where it points
  for (const start of ["pointerdown", "mousedown"]) field.addEventListener(start, () => { pointed = true; });
  for (const end of ["click", "blur"]) field.addEventListener(end, () => { pointed = false; });
  field.addEventListener("focus", () => {
    if (!pointed) field.select();
    pointed = false;
  });
  if (document.activeElement === field) field.select();
}
