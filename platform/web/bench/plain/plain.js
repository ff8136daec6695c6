// The browser yardstick: the same 10-vertex polygon drawn the same way every
// 5 ms by a page of plain JavaScript, with nothing of ours: seeded as the
// program seeds it, the due ticks run at every animation frame (20 at most),
// erase the previous outline in the button face and draw the current one in
// black into a pixel buffer with Bresenham's steps, the end pixel left out,
// then move every vertex with the bounce rule; the changed rectangle goes to
// the canvas with putImageData once per frame.
"use strict";
const canvas = document.querySelector("canvas");
const context = canvas.getContext("2d", { alpha: false });
const width = canvas.width, height = canvas.height, n = 10;
const image = context.createImageData(width, height);
const pixels = new Uint32Array(image.data.buffer);
const FACE = 0xfff0f0f0, BLACK = 0xff000000;
pixels.fill(FACE);
context.putImageData(image, 0, 0);
const x = [], y = [], sx = [], sy = [];
const random = (m) => Math.floor(Math.random() * m);
for (let k = 0; k < 10; k++) { x.push(20 + random(400)); y.push(20 + random(400)); sy.push(1 + random(5)); sx.push(1 + random(5)); }
let changedLeft = width, changedTop = height, changedRight = -1, changedBottom = -1;

function line(x0, y0, x1, y1, colour) {
  const dx = Math.abs(x1 - x0), stepX = x0 < x1 ? 1 : -1, dy = -Math.abs(y1 - y0), stepY = y0 < y1 ? 1 : -1;
  let error = dx + dy;
  while (x0 !== x1 || y0 !== y1) {
    if (x0 >= 0 && y0 >= 0 && x0 < width && y0 < height) {
      pixels[y0 * width + x0] = colour;
      changedLeft = Math.min(changedLeft, x0); changedRight = Math.max(changedRight, x0);
      changedTop = Math.min(changedTop, y0); changedBottom = Math.max(changedBottom, y0);
    }
    const doubled = 2 * error;
    if (doubled >= dy) { error += dy; x0 += stepX; }
    if (doubled <= dx) { error += dx; y0 += stepY; }
  }
}

function tick() {
  for (let k = 0; k < n; k++) { const j = (k + 1) % n; line(x[k] - sx[k], y[k] - sy[k], x[j] - sx[j], y[j] - sy[j], FACE); }
  for (let k = 0; k < n; k++) { const j = (k + 1) % n; line(x[k], y[k], x[j], y[j], BLACK); }
  for (let k = 0; k < n; k++) {
    if ((x[k] >= width && sx[k] > 0) || (x[k] <= 0 && sx[k] < 0)) sx[k] = -sx[k];
    if ((y[k] >= height && sy[k] > 0) || (y[k] <= 0 && sy[k] < 0)) sy[k] = -sy[k];
    x[k] += sx[k]; y[k] += sy[k];
  }
  window.ticks = (window.ticks || 0) + 1;
}

let last = null, due = 0;
function frame(now) {
  if (last !== null) {
    due += now - last;
    let ticks = Math.floor(due / 5);
    if (ticks > 20) { ticks = 20; due = 0; } else due -= ticks * 5;
    for (let i = 0; i < ticks; i++) tick();
  }
  last = now;
  if (changedRight >= changedLeft) {
    context.putImageData(image, 0, 0, changedLeft, changedTop, changedRight - changedLeft + 1, changedBottom - changedTop + 1);
    changedLeft = width; changedTop = height; changedRight = -1; changedBottom = -1;
  }
  requestAnimationFrame(frame);
}
requestAnimationFrame(frame);
