// Project1's page in a real browser: the count field, its spinner, Старт, and the counts it refuses.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { describe, it } from "node:test";
import {
  BUTTON1, UPDOWN1, blackPoints, canvasPixels, click, countText, errorBox, fieldEnabled, formOrigin, open, replaceCount,
  sleep, spin,
} from "./browser.mjs";
import { fresh, startStop } from "./session.mjs";

const COUNTS = JSON.parse(readFileSync(new URL("../../../../tests/counts.json", import.meta.url), "utf8"));

describe("the count field and its spinner", () => {
  it("steps from the typed number, and stops at 2 and 10", async () => {
    const page = await fresh();
    const cases = [["7", 1, "8"], ["7", -1, "6"], ["10", 1, "10"], ["50", 1, "10"], ["50", -1, "10"], ["0", 1, "2"],
                   ["-4", -1, "2"], ["$6", 1, "7"], ["abc", 1, "3"], ["", -1, "2"]];
    for (const [typed, delta, shown] of cases) {
      await replaceCount(page, "3");
      await spin(page, -1);  // the spinner stands at 2
      await replaceCount(page, typed);
      await spin(page, delta);
      assert.equal(await countText(page), shown, `"${typed}" ${delta > 0 ? "up" : "down"}`);
    }
    await replaceCount(page, "9");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowUp");
    assert.equal(await countText(page), "10");
    await spin(page, -12);
    assert.equal(await countText(page), "2");
    await page.done();
  });

  it("steps once for Space or Enter on an arrow that has the keyboard", async () => {
    const page = await fresh();
    await page.$eval(".updown .up", (up) => up.focus());
    await page.keyboard.press("Space");
    assert.equal(await countText(page), "3", "Space");
    await page.keyboard.press("Enter");
    assert.equal(await countText(page), "4", "Enter");
    await page.$eval(".updown .down", (down) => down.focus());
    await page.keyboard.press("Space");
    assert.equal(await countText(page), "3", "Space on the lower arrow");
    await page.done();
  });
});

describe("the spinner's arrows and the mouse", () => {
  it("step only for the main button: the right and middle ones, and one held, step nothing", async () => {
    const page = await fresh();
    const [x0, y0] = await formOrigin(page);
    const up = { x: x0 + UPDOWN1[0] + 7, y: y0 + UPDOWN1[1] + 5 };
    for (const button of ["right", "middle"]) {
      await page.mouse.click(up.x, up.y, { button });
      await page.mouse.down({ button });
      await sleep(700);  // long enough for a held arrow to repeat
      await page.mouse.up({ button });
      await page.keyboard.press("Escape");  // away with a context menu, if one came
      assert.equal(await countText(page), "2", `the ${button} button`);
    }
    await page.mouse.click(up.x, up.y);
    assert.equal(await countText(page), "3", "the main button");
    await page.done();
  });
});

describe("start and stop", () => {
  it("greys the field while the figure moves, the spinner still stepping it", async () => {
    const page = await fresh();
    await startStop(page);
    assert.equal(await fieldEnabled(page), false);
    await sleep(100);
    const moving = [];
    for (let i = 0; i < 3; i++) { moving.push(blackPoints(await canvasPixels(page)).size); await sleep(100); }
    assert.ok(moving.every((n) => n > 0), "nothing drawn");
    await spin(page, 2);
    await startStop(page);
    assert.equal(await fieldEnabled(page), true);
    assert.equal(await countText(page), "4");
    const still = await canvasPixels(page);
    await sleep(300);
    assert.deepEqual((await canvasPixels(page)).data, still.data, "the figure moved while stopped");
    assert.equal(await page.$eval(".form button.control:not(.glyph)", (b) => b.textContent), "Старт");
    await page.done();
  });

  it("runs every tick that comes due, counted as the program dispatches them", async () => {
    const page = await fresh();
    // The ticks the program's timer ran, against the time the frames handed
    // it: a tick is due every 5 ms of that time. (The entry point is wrapped
    // once the program has run, when it no longer replaces itself on its
    // first call.)
    await startStop(page);
    await sleep(200);
    await page.evaluate(() => {
      window.timeHanded = 0;
      const frame = Module._project1_frame;
      Module._project1_frame = (elapsed) => { window.timeHanded += elapsed; frame(elapsed); };
    });
    const read = () => page.evaluate(() => [performance.now(), window.timeHanded, Module._project1_ticks_run()]);
    const [t0, handed0, ran0] = await read();
    await sleep(2000);
    const [t1, handed1, ran1] = await read();
    const ran = ran1 - ran0, due = (handed1 - handed0) / 5;
    console.log(`# ${ran} ticks ran, ${due.toFixed(1)} came due, ${(ran / ((t1 - t0) / 1000)).toFixed(1)} a second`);
    // Frames longer than 20 ticks (after a stall) drop the rest, and a
    // frame's remainder waits for the next: the two may differ by that much.
    assert.ok(ran >= 0.95 * due && ran <= due + 1, `${ran} ticks ran where ${due.toFixed(1)} came due`);
    assert.ok(due > 0, "no frame came");
    await page.done();
  });
});

describe("bad counts", () => {
  // The count table's texts whose way differs here from the unit tests'.
  const rows = COUNTS.counts.filter((row) => row.gui).map((row) => [row.text.repeat(row.repeat ?? 1), row.message]);
  const cases = rows.filter(([, message]) => message).map(([text, message]) => [text, message.replace("{text}", text)]);
  it("each gives exactly one modal box with the exact message, and the program goes on", async () => {
    const page = await fresh();
    for (const [text, message] of cases) {
      await replaceCount(page, text);
      await startStop(page);
      await page.waitForFunction(() => document.getElementById("error-box").open, { timeout: 3000 });
      await sleep(200);  // a timer still running would change nothing now: the box holds the loop
      assert.deepEqual(await errorBox(page), { open: true, title: "Project1", text: message, focused: "error-ok" });
      await click(page, BUTTON1);  // swallowed while the box is up
      assert.equal((await errorBox(page)).open, true);
      await page.keyboard.press("Enter");
      await page.waitForFunction(() => !document.getElementById("error-box").open, { timeout: 2000 });
      await sleep(200);  // a timer still running would have opened a second box by now
      assert.equal((await errorBox(page)).open, false, `a second box for ${JSON.stringify(text)}`);
      assert.equal(await fieldEnabled(page), true);
    }
    await replaceCount(page, "5");
    await spin(page, 1);
    assert.equal(await countText(page), "6");
    await page.done();
  });

  it("counts written other ways animate without a box", async () => {
    const page = await fresh();
    for (const [text] of rows.filter(([, message]) => !message)) {
      await replaceCount(page, text);
      await startStop(page);
      await sleep(300);
      assert.equal((await errorBox(page)).open, false, text);
      assert.ok(blackPoints(await canvasPixels(page)).size > 0, text);
      await startStop(page);
    }
    await page.done();
  });
});
