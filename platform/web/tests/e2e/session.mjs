// What every file of the page's suite shares: the site and the start-up
// failure's site served on loopback, one Chromium, each test's fresh page.
// A file that imports this has them for its tests' whole run.
import assert from "node:assert/strict";
import { after, before } from "node:test";
import { BUTTON1, CONTROLS, click, launch, open, serve } from "./browser.mjs";

export const SITE = process.env.PROJECT1_SITE;
const FAILING_SITE = process.env.FAILING_SITE;
export let site, failingSite, chromium;

before(async () => {
  site = await serve(SITE);
  failingSite = await serve(FAILING_SITE);
  chromium = await launch();
});
after(async () => {
  await chromium?.close();
  site?.stop();
  failingSite?.stop();
});

// A page of the site in a browser context of its own; its done() checks
// that the console showed no error, and closes it.
export async function fresh(options) {
  const context = await chromium.browser.createBrowserContext();
  const page = await open(chromium.browser, site.url, { ...options, context });
  page.done = async () => {
    assert.deepEqual(page.problems, [], "the console showed errors");
    await context.close();
  };
  return page;
}

export const startStop = (page) => click(page, BUTTON1);
// The page's layout shifts so far, and any in the next 200 ms.
export const layoutShifts = (page) => page.evaluate(() => new Promise((resolve) => {
  const seen = [];
  new PerformanceObserver((list) => seen.push(...list.getEntries().map((e) => e.value)))
    .observe({ type: "layout-shift", buffered: true });
  setTimeout(() => resolve(seen), 200);
}));
export const insideControls = (x, y, ratio = 1) =>
  CONTROLS.some(([cx, cy, cw, ch]) => x >= cx * ratio && x < (cx + cw) * ratio && y >= cy * ratio && y < (cy + ch) * ratio);
