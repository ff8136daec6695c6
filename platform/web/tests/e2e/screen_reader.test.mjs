// Project1's page in a real browser: what a screen reader is told.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { BITBTN1, click, countText, replaceCount, sleep } from "./browser.mjs";
import { fresh, startStop } from "./session.mjs";

describe("to a screen reader", () => {
  const pressed = async (page) => {
    let button = null;
    const walk = (node) => {
      if (node.role === "button" && node.name === "Старт") button = node;
      (node.children ?? []).forEach(walk);
    };
    walk(await page.accessibility.snapshot({ interestingOnly: true }));
    return button?.pressed;
  };
  const focused = (page) => page.evaluate(() => document.activeElement.textContent);

  it("while the figure runs the keyboard steps the count from the spinner, the same spin button", async () => {
    const page = await fresh();
    const focusedNode = async () => {
      let found = null;
      const walk = (node) => {
        if (node.focused) found = node;
        (node.children ?? []).forEach(walk);
      };
      walk(await page.accessibility.snapshot({ interestingOnly: true }));
      // What a screen reader gets of it: its role, name, bounds and value.
      return found && [found.role, found.name, found.valuemin, found.valuemax, found.value];
    };
    const shiftTab = async () => {
      await page.keyboard.down("Shift");
      await page.keyboard.press("Tab");
      await page.keyboard.up("Shift");
    };
    await page.keyboard.press("Tab");
    await page.keyboard.press("Space");
    await page.waitForFunction(() => document.querySelector(".form input").disabled, { timeout: 3000 });
    await shiftTab();
    assert.deepEqual(await focusedNode(), ["spinbutton", "Число вершин", 2, 10, 2]);
    const value = () => page.evaluate(() => document.activeElement.getAttribute("aria-valuenow"));
    assert.equal(await value(), "2");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowDown");
    assert.equal(await value(), "3");
    assert.deepEqual(await focusedNode(), ["spinbutton", "Число вершин", 2, 10, 3]);
    await page.keyboard.press("Tab");
    assert.equal(await focused(page), "Старт");
    await page.keyboard.press("Space");
    await page.waitForFunction(() => !document.querySelector(".form input").disabled, { timeout: 3000 });
    // Stopped: before "Старт" it is the field again, and the arrows are out of sight of the tree.
    await shiftTab();
    assert.equal(await page.evaluate(() => document.activeElement.tagName), "INPUT");
    assert.equal(await countText(page), "3");
    assert.equal(await page.$$eval("[role=spinbutton]", (all) => all.length), 1);
    await page.done();
  });

  it("Старт is a toggle, pressed while the figure runs; after the box and the end the keyboard goes on", async () => {
    const page = await fresh();
    assert.equal(await pressed(page), false);
    await startStop(page);
    // Pressed once the first tick has come through, a frame after the click.
    for (let i = 0; i < 100 && !(await pressed(page)); i++) await sleep(20);
    assert.equal(await pressed(page), true);
    await startStop(page);
    assert.equal(await pressed(page), false);
    // A bad count, started from the keyboard: the box's message is the
    // program's own English; the keyboard comes back to "Старт".
    await replaceCount(page, "abc");
    await page.keyboard.press("Tab");
    assert.equal(await focused(page), "Старт");
    // Its press is told as the box alone: "Старт" is never pressed for it.
    await page.evaluate(() => {
      const start = document.activeElement;
      window.pressedSeen = [];
      new MutationObserver(() => window.pressedSeen.push(start.getAttribute("aria-pressed")))
        .observe(start, { attributes: true, attributeFilter: ["aria-pressed"] });
    });
    await page.keyboard.press("Space");
    await page.waitForFunction(() => document.getElementById("error-box").open, { timeout: 3000 });
    assert.deepEqual(await page.evaluate(() => window.pressedSeen.filter((v) => v === "true")), []);
    // The box as a screen reader meets it: a modal dialog named with the
    // program's title, the message in it, then its button.
    let dialog = null;
    const walk = (node) => {
      if (node.role === "dialog") dialog = node;
      (node.children ?? []).forEach(walk);
    };
    walk(await page.accessibility.snapshot({ interestingOnly: false }));
    assert.equal(dialog?.name, "Project1");
    assert.equal(dialog.modal, true);
    const texts = [];
    const read = (node) => {
      if (node.role === "StaticText" || node.role === "text") texts.push(node.name);
      (node.children ?? []).forEach(read);
    };
    read(dialog);
    assert.ok(texts.includes("'abc' is not a valid integer value."), JSON.stringify(texts));
    assert.equal(await page.$eval("#error-text", (text) => text.closest("[lang]").lang), "en");
    assert.equal(await page.$eval(".form", (form) => form.lang), "ru");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => !document.getElementById("error-box").open, { timeout: 2000 });
    assert.equal(await focused(page), "Старт");
    assert.equal(await pressed(page), false);
    await click(page, BITBTN1);
    await page.waitForFunction(() => !document.querySelector(".form"), { timeout: 3000 });
    assert.equal(await focused(page), "Start again");
    await page.done();
  });
});
