// The page's error box as a person sees it: one box, titled with the
// program's title, the error icon in red, the whole message wrapped within
// the box, and one OK button.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { click, BUTTON1, replaceCount, sleep } from "./browser.mjs";
import { fresh } from "./session.mjs";

// A count of words, far too long for one line of the box.
const LONG_TEXT = "a count of the corners of the figure that is no number at all but words, far too many words for one line";

// What the page shows of its open boxes: the shown dialogs, and of the
// first its title, message, buttons, icon colour and the rectangles of the
// box and of its message's lines.
const boxes = (page) => page.evaluate(() => [...document.querySelectorAll("dialog[open]")].map((box) => {
  const rect = (element) => { const r = element.getBoundingClientRect(); return [r.x, r.y, r.width, r.height]; };
  const text = box.querySelector("#error-text");
  const range = document.createRange();
  range.selectNodeContents(text);
  return {
    title: box.querySelector("#error-title").textContent,
    message: text.textContent,
    buttons: [...box.querySelectorAll("button")].filter((b) => b.checkVisibility()).map((b) => b.textContent),
    icon: getComputedStyle(box.querySelector(".error-icon")).backgroundColor,
    iconShown: rect(box.querySelector(".error-icon")),
    box: rect(box),
    ink: (() => { const r = range.getBoundingClientRect(); return [r.x, r.y, r.width, r.height]; })(),
    lines: new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size,
  };
}));

async function boxFor(page, text) {
  await replaceCount(page, text);
  await click(page, BUTTON1);
  await page.waitForFunction(() => document.getElementById("error-box").open, { timeout: 3000 });
  const open = await boxes(page);
  assert.equal(open.length, 1, "one box");
  return open[0];
}

function assertSeenWhole(box, message) {
  assert.equal(box.title, "Project1");
  assert.equal(box.message, message);
  assert.deepEqual(box.buttons, ["OK"]);
  assert.equal(box.icon, "rgb(204, 0, 0)", "the error icon is red");
  assert.ok(box.iconShown[2] >= 32 && box.iconShown[3] >= 32, "the icon is shown at its size");
  const [x, y, w, h] = box.box, [tx, ty, tw, th] = box.ink;
  assert.ok(tx >= x + 8 && ty >= y + 8 && tx + tw <= x + w - 8 && ty + th <= y + h - 8,
            `the message ${box.ink} lies within the box ${box.box}`);
}

describe("the error box", () => {
  it("shows a long message whole, wrapped within it", async () => {
    const page = await fresh();
    const box = await boxFor(page, LONG_TEXT);
    assertSeenWhole(box, `'${LONG_TEXT}' is not a valid integer value.`);
    assert.ok(box.lines >= 2, "wrapped onto more than one line");
    assert.ok(box.box[2] <= 640, "kept to a readable width");
    await page.done();
  });

  it("shows a count out of range on one line", async () => {
    const page = await fresh();
    const box = await boxFor(page, "11");
    assertSeenWhole(box, "Vertex count must be between 2 and 10, not 11.");
    assert.equal(box.lines, 1);
    await page.done();
  });
});

describe("the error box from the keyboard", () => {
  const focused = (page) => page.evaluate(() => document.activeElement.id);
  // A count that is no number, then Tab to "Старт" and Space: the box is up.
  async function openBoxFromTheKeyboard(page) {
    await replaceCount(page, "abc");
    await page.keyboard.press("Tab");
    await page.keyboard.press("Space");
    await page.waitForFunction(() => document.getElementById("error-box").open, { timeout: 3000 });
  }

  it("has the keyboard itself as it opens, then its button; a key before then is the button's", async () => {
    const page = await fresh();
    await openBoxFromTheKeyboard(page);
    assert.equal(await focused(page), "error-box");
    await page.waitForFunction(() => document.activeElement.id === "error-ok", { timeout: 2000 });
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => !document.getElementById("error-box").open, { timeout: 2000 });
    // Again, with Return at once: the box closes as OK closes it.
    await page.keyboard.press("Space");
    await page.waitForFunction(() => document.getElementById("error-box").open, { timeout: 3000 });
    assert.equal(await focused(page), "error-box");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => !document.getElementById("error-box").open, { timeout: 2000 });
    assert.equal(await page.evaluate(() => document.activeElement.textContent), "Старт");
    await sleep(300);  // no button takes the keyboard after the box has gone
    assert.equal(await page.evaluate(() => document.activeElement.textContent), "Старт");
    await page.done();
  });

  it("keeps the keyboard on its button through clicks beside it, which it blocks", async () => {
    const page = await fresh();
    await openBoxFromTheKeyboard(page);
    await page.waitForFunction(() => document.activeElement.id === "error-ok", { timeout: 2000 });
    // On the form behind the box, then far from both.
    for (const [x, y] of [[5, 5], [300, 300]]) {
      await page.mouse.click(x, y);
      assert.equal(await focused(page), "error-ok", `after a click at ${x}, ${y}`);
    }
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => !document.getElementById("error-box").open, { timeout: 2000 });
    assert.equal(await page.evaluate(() => document.activeElement.textContent), "Старт");
    await page.done();
  });

  it("closes as OK closes it for Space on the box itself, before its button has the keyboard", async () => {
    const page = await fresh();
    await openBoxFromTheKeyboard(page);
    assert.equal(await focused(page), "error-box");
    await page.keyboard.press("Space");
    await page.waitForFunction(() => !document.getElementById("error-box").open, { timeout: 2000 });
    assert.equal(await page.evaluate(() => document.activeElement.textContent), "Старт");
    await page.done();
  });
});
