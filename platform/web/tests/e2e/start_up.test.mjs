// Project1's page in a real browser: starting, and the red cross's end.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import {
  BITBTN1, BUTTON1, EDIT1, FACE, UPDOWN1, blackPoints, canvasPixels, click, countText, fieldEnabled, launch,
  programThere, replaceCount, sleep, spin,
} from "./browser.mjs";
import { site, chromium, fresh, startStop } from "./session.mjs";

// Holds the program's script back until the function returned is called.
async function holdTheProgram(page) {
  let letThrough;
  const held = new Promise((resolve) => { letThrough = resolve; });
  await page.setRequestInterception(true);
  page.on("request", async (request) => {
    if (/\/Project1\.[0-9a-f]{10}\.js$/.test(request.url())) await held;
    request.continue();
  });
  return letThrough;
}

describe("start-up", () => {
  it("shows the form at its size, named by the application title, the count field focused", async () => {
    const page = await fresh();
    assert.equal(await page.title(), "Project1");
    const box = await page.$eval(".form", (form) => [form.offsetWidth, form.offsetHeight]);
    assert.deepEqual(box, [688, 453]);
    const placed = await page.$$eval(".form .control", (elements) =>
      elements.map((e) => [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight]));
    assert.deepEqual(placed, [EDIT1, UPDOWN1, BUTTON1, BITBTN1]);
    assert.equal(await countText(page), "2");
    assert.equal(await fieldEnabled(page), true);
    assert.equal(await page.evaluate(() => document.activeElement.tagName), "INPUT");
    assert.equal(await page.$eval(".form button.control:not(.glyph)", (b) => b.textContent), "Старт");
    assert.equal(await page.$eval(".glyph img", (img) => img.complete && img.naturalWidth), 18);
    const pixels = await canvasPixels(page);
    assert.deepEqual([pixels.width, pixels.height], [688, 453]);
    assert.deepEqual(pixels.at(300, 200), FACE);
    // The site's files are named by their content.
    assert.match(await page.$eval("link[rel=icon]", (link) => link.getAttribute("href")), /^icon-32\.[0-9a-f]{10}\.png$/);
    await page.done();
  });

  it("shows the form with the page, fitted, before the program has come, and acts on a tap made meanwhile", async () => {
    const context = await chromium.browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    // The program's script is held back until the test lets it through.
    const letThrough = await holdTheProgram(page);
    await page.goto(site.url, { waitUntil: "domcontentloaded" });
    await page.waitForFunction(() => document.fonts.status === "loaded");
    const fit = 360 / 688;
    const shown = await page.evaluate(() => ({
      programThere: typeof window.Module?._project1_clicked === "function",  // no Module at all before page.js starts it
      form: (({ x, y, width, height }) => [x, y, width, height])(document.querySelector(".form").getBoundingClientRect()),
      // Where they are drawn (a finger's buttons take touches beyond that).
      controls: [...document.querySelectorAll(".form .control")].map((e) => {
        const style = getComputedStyle(e);
        return [style.left, style.top, style.width, style.height].map((length) => parseFloat(length));
      }),
      caption: document.querySelector(".form button.control:not(.glyph)").textContent,
    }));
    assert.equal(shown.programThere, false);
    assert.deepEqual(shown.controls, [EDIT1, UPDOWN1, BUTTON1, BITBTN1]);
    assert.equal(shown.caption, "Старт");
    const [x, y, width, height] = shown.form;
    assert.ok(x >= 0 && Math.abs(width - 360) < 0.5 && Math.abs(height - 453 * fit) < 0.5 && y + height <= 640,
              `the form stands at ${shown.form}`);
    await page.touchscreen.tap(x + (BUTTON1[0] + 20) * fit, y + 12 * fit);
    letThrough();
    await page.waitForFunction(() => document.querySelector(".form input").disabled, { timeout: 10000 });
    await sleep(300);
    assert.ok(blackPoints(await canvasPixels(page)).size > 0, "the figure does not move");
    await context.close();
  });

  it("leaves the keyboard where the user put it before the program came", async () => {
    const context = await chromium.browser.createBrowserContext();
    const page = await context.newPage();
    const letThrough = await holdTheProgram(page);
    await page.goto(site.url, { waitUntil: "domcontentloaded" });
    await page.waitForSelector(".form input");
    const focused = () => page.evaluate(() => document.activeElement.textContent || document.activeElement.tagName);
    assert.equal(await focused(), "INPUT");
    await page.keyboard.press("Tab");
    assert.equal(await focused(), "Старт");
    letThrough();
    await programThere(page);
    await page.waitForFunction(() => typeof window.Module?._project1_clicked === "function", { timeout: 10000 });
    await sleep(300);
    assert.equal(await focused(), "Старт");
    // And the keyboard works there: Space starts the figure.
    await page.keyboard.press("Space");
    await page.waitForFunction(() => document.querySelector(".form input").disabled, { timeout: 3000 });
    await context.close();
  });

  it("paints the form before the rest of the page's scripts and the program are asked for, on a first and a repeat visit", async () => {
    const context = await chromium.browser.createBrowserContext();
    const visit = async () => {
      const page = await context.newPage();
      await page.goto(site.url, { waitUntil: "load" });
      await programThere(page);
      const seen = await page.evaluate(async () => ({
        controlled: Boolean(navigator.serviceWorker.controller),
        scripts: (await (await fetch("./")).text()).match(/<script/g).length,
        painted: performance.getEntriesByName("first-contentful-paint")[0].startTime,
        asked: performance.getEntriesByType("resource").filter((e) => /\/(page|Project1)\.[0-9a-f]{10}\.(js|wasm)$/.test(e.name))
          .map((e) => [e.name.replace(/^.*\/|\.[0-9a-f]{10}/g, ""), e.startTime]),
      }));
      assert.equal(seen.scripts, 1, "the page loads more than one script before its first paint");
      assert.deepEqual(seen.asked.map(([name]) => name).sort(), ["Project1.js", "Project1.wasm", "page.js"]);
      for (const [name, at] of seen.asked) assert.ok(at > seen.painted, `${name} asked for at ${at} ms, the paint at ${seen.painted}`);
      return { page, controlled: seen.controlled };
    };
    const first = await visit();
    assert.equal(first.controlled, false);
    await first.page.evaluate(() => navigator.serviceWorker.ready);
    await first.page.close();
    const again = await visit();
    assert.equal(again.controlled, true, "the worker does not answer the repeat visit");
    await context.close();
  });

  it("shows assistive technology the count as a spin button and two named buttons, in Russian, in tab order", async () => {
    const page = await fresh();
    const controls = async () => {
      const found = [];
      const walk = (node) => {
        if (/spinbutton|textbox|button/.test(node.role)) found.push(node);
        (node.children ?? []).forEach(walk);
      };
      walk(await page.accessibility.snapshot({ interestingOnly: true }));
      return found;
    };
    const seen = await controls();
    assert.deepEqual(seen.map((n) => [n.role, n.name]),
                     [["spinbutton", "Число вершин"], ["button", "Старт"], ["button", "Закрыть"]]);
    const [spinButton] = seen;
    assert.deepEqual([spinButton.valuemin, spinButton.valuemax, spinButton.focused], [2, 10, true]);
    assert.equal(await page.$eval(".form", (form) => form.lang), "ru");
    // The value follows the spinner's arrows and Up, and the text typed.
    await spin(page, 1);
    await page.keyboard.press("ArrowUp");
    assert.equal(await page.$eval("[role=spinbutton]", (f) => f.getAttribute("aria-valuenow")), "4");
    // A text that is no count has no number, only its text. The value
    // follows the text once the field is left, not as each key is typed
    // (a screen reader would say each key twice).
    const told = () => page.$eval("[role=spinbutton]", (f) => [f.getAttribute("aria-valuenow"),
                                                                f.getAttribute("aria-valuetext")]);
    let last = ["4", "4"];
    for (const [text, value] of [["abc", null], ["11", null], ["1", null], ["", null], [" 7", "7"],
                                 ["\u00a07", null], ["$A", "10"], ["10", "10"]]) {
      await replaceCount(page, text);
      assert.deepEqual(await told(), last, `while "${text}" is typed`);
      await page.keyboard.press("Tab");
      last = [value, text];
      assert.deepEqual(await told(), last, `for "${text}"`);
    }
    await replaceCount(page, "2");
    const order = [];
    for (let i = 0; i < 3; i++) {
      order.push(await page.evaluate(() => document.activeElement.getAttribute("aria-label") ?? document.activeElement.textContent));
      await page.keyboard.press("Tab");
    }
    assert.deepEqual(order, ["Число вершин", "Старт", "Закрыть"]);
    await page.done();
  });
});

describe("closing", () => {
  it("Escape does not close the program", async () => {
    const page = await fresh();
    await page.keyboard.press("Escape");
    await sleep(200);
    assert.equal(await page.$(".form") !== null, true);
    await page.keyboard.press("ArrowUp");
    assert.equal(await countText(page), "3");
    await page.done();
  });

  it("the red cross ends the program, even while it runs, and the page says so", async () => {
    const page = await fresh();
    await startStop(page);
    await sleep(200);
    await click(page, BITBTN1);
    assert.equal(await page.$(".form"), null);
    assert.equal(await page.$eval("#status", (s) => s.hidden), false);
    assert.match(await page.$eval("#status", (s) => s.textContent), /^Project1 has ended\./);
    await page.done();
  });

  // A tab whose first document the page is (typed in the address bar, a
  // link opened in a new tab) is one a page may close: the page must not.
  it("the red cross leaves a tab opened on the page open, saying the program ended", async () => {
    const context = await chromium.browser.createBrowserContext();
    const session = await chromium.browser.target().createCDPSession();
    await session.send("Target.createTarget", { url: site.url, browserContextId: context.id });
    const page = await (await context.waitForTarget((t) => t.type() === "page")).page();
    await programThere(page);
    assert.equal(await page.evaluate(() => history.length), 1);
    const closed = new Promise((resolve) => page.once("close", () => resolve(true)));
    await click(page, BITBTN1);
    assert.equal(await Promise.race([closed, sleep(1000).then(() => false)]), false, "the tab closed");
    assert.deepEqual(await page.evaluate(() => [document.getElementById("status").textContent,
                                                 document.activeElement.textContent]),
                     ["Project1 has ended.Start again", "Start again"]);
    await session.detach();
    await context.close();
  });

  it("the red cross closes the app's own window, as an app's close does", async () => {
    const app = await launch({ app: site.url });
    try {
      const page = await (await app.browser.waitForTarget((t) => t.type() === "page" && t.url() === site.url)).page();
      await programThere(page);
      assert.equal(await page.evaluate(() => matchMedia("(display-mode: standalone)").matches), true);
      const closed = new Promise((resolve) => page.once("close", () => resolve(true)));
      await click(page, BITBTN1);
      assert.equal(await Promise.race([closed, sleep(5000).then(() => false)]), true, "the window stayed");
    } finally {
      await app.close().catch(() => {});
    }
  });
});
