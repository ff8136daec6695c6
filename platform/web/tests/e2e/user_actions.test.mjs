// What a user does, and what follows, row by row from the table every
// platform's suite runs (tests/user_actions.json), on the page in Chromium:
// keys, typing, clicks and a held arrow (by the pointer and by a finger),
// and what a person then meets: the figure running or still, the count, the
// box and its message, the page's program ended.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { describe, it } from "node:test";
import { BITBTN1, BUTTON1, EDIT1, UPDOWN1, click, countText, errorBox, fieldEnabled, formOrigin, programThere, sleep } from "./browser.mjs";
import { fresh } from "./session.mjs";

const ACTIONS = JSON.parse(readFileSync(new URL("../../../../tests/user_actions.json", import.meta.url), "utf8"));
// Puppeteer's names of the table's keys, and the modifier held with it.
const KEYS = {
  "Shift+Tab": ["Shift", "Tab"], "Ctrl+A": ["Control", "KeyA"], Space: [null, "Space"], Return: [null, "Enter"], KP_Enter: [null, "NumpadEnter"],
  Up: [null, "ArrowUp"], Down: [null, "ArrowDown"], BackSpace: [null, "Backspace"],
  "Shift+Up": ["Shift", "ArrowUp"], "Shift+Down": ["Shift", "ArrowDown"],
};
const SPOTS = {
  Button1: [BUTTON1, null, null], BitBtn1: [BITBTN1, null, null], Edit1: [EDIT1, null, null],
  UpDown1: [UPDOWN1, null, null],
  "UpDown1 up": [UPDOWN1, 7, 5], "UpDown1 down": [UPDOWN1, 7, 16],
};

async function press(page, key) {
  const [modifier, name] = KEYS[key] ?? [null, key];
  if (modifier) await page.keyboard.down(modifier);
  await page.keyboard.press(name);
  if (modifier) await page.keyboard.up(modifier);
  await sleep(["Space", "Return", "KP_Enter", "Escape"].includes(key) ? 150 : 20);
}

async function take(page, step) {
  if (step.keys) for (const key of step.keys) await press(page, key);
  else if (step.type) await page.keyboard.type(step.type, { delay: 20 });
  else if (step.click) await click(page, ...SPOTS[step.click]);
  else if (step.hold) {
    const [[x, y], [rect, dx, dy]] = [await formOrigin(page), SPOTS[step.hold]];
    const at = { x: x + rect[0] + dx, y: y + rect[1] + dy };
    if (step.by === "touch") {
      await page.touchscreen.touchStart(at.x, at.y);
      await sleep(step.ms);
      await page.touchscreen.touchEnd();
    } else {
      await page.mouse.move(at.x, at.y);
      await page.mouse.down();
      await sleep(step.ms);
      await page.mouse.up();
    }
  }
  await sleep(100);
}

const ended = (page) => page.$eval("#status", (s) => /^Project1 has ended\./.test(s.textContent));

describe("what a user does, and what follows", () => {
  for (const row of ACTIONS.rows) {
    const skip = row.except?.web;
    it(row.does, { skip }, async () => {
      const page = await fresh();
      if (row.steps.some((step) => step.by === "touch")) {
        await page.setViewport({ width: 900, height: 640, hasTouch: true, isMobile: false });  // reloads the page
        await programThere(page);
      }
      const then = row.then;
      for (const step of ACTIONS.states[row.in]) await take(page, step);
      // A control marked as having the keyboard: its pixels changed since the row's steps began.
      const looks = async (name) => {
        const [[x, y], [rect]] = [await formOrigin(page), SPOTS[name]];
        return (await page.screenshot({ clip: { x: x + rect[0], y: y + rect[1], width: rect[2], height: rect[3] } }))
          .toString("base64");
      };
      const before = then.marked ? await looks(then.marked) : null;
      for (const step of row.steps) {
        await take(page, step);
        if (await ended(page)) break;
      }
      assert.equal(await ended(page), then.ended === true, "whether the program ended");
      if (!then.ended) {
        if ("box" in then) {
          const box = await errorBox(page);
          assert.equal(box.open ? box.text : null, then.box, "the box");
          if (box.open) assert.equal(box.title, "Project1");
        }
        if ("figure" in then) assert.equal((await fieldEnabled(page)) ? "still" : "runs", then.figure, "the figure");
        if (then.marked) assert.notEqual(await looks(then.marked), before, `no sign of the keyboard on ${then.marked}`);
        if ("count" in then) assert.equal(await countText(page), then.count, "the count");
      }
      await page.done();
    });
  }
});
