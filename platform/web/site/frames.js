// Frames: while a timer is on and no box is up, each frame the page shows
// runs the ticks that came due since the last one.
"use strict";

class Frames {
  // ON_FRAME(elapsed milliseconds) runs them; PAUSED() tells a box is up.
  constructor(onFrame, paused) {
    this.onFrame = onFrame;
    this.paused = paused;
    this.ticking = false;
    this.request = 0;
    this.last = null;
  }

  // Time counts from now, the click that started the timer: the first
  // frame 5 ms or more after it runs the first tick.
  tick(on) {
    this.ticking = on;
    this.last = on ? performance.now() : null;
    if (on && !this.request) this.request = requestAnimationFrame((now) => this.frame(now));
  }

  frame(now) {
    this.request = 0;
    if (!this.ticking) return;
    if (this.paused()) {
      this.last = null;
    } else {
      // A frame stamped before the click that started the timer hands it no time.
      const elapsed = this.last === null ? 0 : Math.max(0, now - this.last);
      this.last = this.last === null ? now : Math.max(now, this.last);
      this.onFrame(elapsed);
    }
    if (this.ticking && !this.request) this.request = requestAnimationFrame((next) => this.frame(next));
  }
}
