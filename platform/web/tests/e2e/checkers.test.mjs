// Project1's page in a real browser: what the web's own checkers find.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import path from "node:path";
import { describe, it } from "node:test";
import { programThere, replaceCount, sleep } from "./browser.mjs";
import { site, chromium } from "./session.mjs";

describe("the web's own checkers", () => {
  const axeSource = createRequire(import.meta.url).resolve("axe-core/axe.min.js");
  // axe-core's findings in the page as it stands: none is the goal.
  const violations = async (page) => {
    await page.addScriptTag({ path: axeSource });
    const found = await page.evaluate(async () => (await axe.run(document)).violations);
    return found.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
  };
  for (const size of [{ what: "a desktop window", width: 900, height: 640, ratio: 1, touch: false },
                      { what: "a phone", width: 360, height: 640, ratio: 3, touch: true }]) {
    it(`axe-core finds nothing stopped, running, with the error box up, and ended, on ${size.what}`, async () => {
      const context = await chromium.browser.createBrowserContext();
      const page = await context.newPage();
      await page.setBypassCSP(true);  // axe's script comes from the test, not the site
      await page.setViewport({ width: size.width, height: size.height, deviceScaleFactor: size.ratio,
                               isMobile: size.touch, hasTouch: size.touch });
      await page.goto(site.url, { waitUntil: "load" });
      await programThere(page);
      assert.deepEqual(await violations(page), [], "stopped");
      await page.$eval(".form button.control:not(.glyph)", (b) => b.click());
      await sleep(200);
      assert.deepEqual(await violations(page), [], "running");
      await page.$eval(".form button.control:not(.glyph)", (b) => b.click());
      await replaceCount(page, "abc");
      await page.$eval(".form button.control:not(.glyph)", (b) => b.click());
      await page.waitForSelector("#error-box[open]");
      assert.deepEqual(await violations(page), [], "the error box");
      await page.keyboard.press("Enter");
      await page.$eval(".form .glyph", (b) => b.click());
      await page.waitForSelector("#status:not([hidden])");
      assert.deepEqual(await violations(page), [], "ended");
      await context.close();
    });
  }
});
