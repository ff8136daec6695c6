// Project1's page in a real browser: the form on every screen: sizes, ratios, windows smaller than the form.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { after, before, describe, it } from "node:test";
import {
  BITBTN1, BLACK, BUTTON1, FACE, UPDOWN1, blackPoints, canvasPixels, countText, fieldEnabled, launch, programThere, sleep,
} from "./browser.mjs";
import { site, chromium, fresh, layoutShifts, insideControls } from "./session.mjs";

describe("every screen", () => {
  // Phones in both orientations (touch, ratio 3), a tablet, a desktop
  // window at 200 % zoom (half its CSS pixels, twice its ratio), and the
  // smallest screen the form fits.
  const screens = [
    { what: "a phone upright", width: 360, height: 640, ratio: 3, touch: true },
    { what: "a phone on its side", width: 640, height: 360, ratio: 3, touch: true },
    { what: "a tablet", width: 768, height: 1024, ratio: 1, touch: true },
    { what: "a window at 200 % zoom", width: 640, height: 400, ratio: 2, touch: false },
    { what: "the smallest screen it fits", width: 320, height: 320, ratio: 2, touch: true },
  ];
  for (const screen of screens) {
    it(`shows the whole form and works with ${screen.touch ? "a finger" : "the mouse"} on ${screen.what}`, async () => {
      const context = await chromium.browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width: screen.width, height: screen.height, deviceScaleFactor: screen.ratio,
                               isMobile: screen.touch, hasTouch: screen.touch });
      page.problems = [];
      page.on("pageerror", (error) => page.problems.push(String(error)));
      await page.goto(site.url, { waitUntil: "load" });
      await programThere(page);
      // Shown where it stays: nothing moved after it was first drawn.
      const shifts = await layoutShifts(page);
      assert.deepEqual(shifts, [], "the page moved as it started");
      const box = await page.$eval(".form", (form) => { const r = form.getBoundingClientRect();
        return { x: r.x, y: r.y, right: r.right, bottom: r.bottom, width: r.width }; });
      const fit = Math.min(1, screen.width / 688, screen.height / 453);
      assert.ok(box.x >= 0 && box.y >= 0 && box.right <= screen.width + 0.5 && box.bottom <= screen.height + 0.5,
                `the form stands at ${JSON.stringify(box)} on ${screen.width} x ${screen.height}`);
      assert.ok(Math.abs(box.width - 688 * fit) < 0.5, `the form is ${box.width} CSS pixels wide`);
      const touch = async ([x, y, w, h], dx = w / 2, dy = h / 2) => {
        const point = [box.x + (x + dx) * fit, box.y + (y + dy) * fit];
        if (screen.touch) await page.touchscreen.tap(...point);
        else await page.mouse.click(...point);
      };
      let pixels = await canvasPixels(page);
      const device = screen.ratio * fit;
      assert.deepEqual([pixels.width, pixels.height], [Math.round(688 * device), Math.round(453 * device)]);

      await touch(UPDOWN1, 7, 5);
      assert.equal(await countText(page), "3");
      await touch(BUTTON1);
      assert.equal(await fieldEnabled(page), false);
      await sleep(300);
      pixels = await canvasPixels(page);
      const drawn = blackPoints(pixels);
      assert.ok(drawn.size > 0, "nothing drawn");
      for (let i = 0; i < pixels.data.length; i += 4) {
        const colour = [pixels.data[i], pixels.data[i + 1], pixels.data[i + 2]];
        assert.ok(colour.join() === BLACK.join() || colour.join() === FACE.join(), `a pixel of ${colour}`);
      }
      for (const point of drawn) {
        const [x, y] = point.split(",").map(Number);
        assert.ok(!insideControls(x, y, device), `a line under a control at ${point}`);
      }
      // A finger takes the buttons a little beyond what they draw, on the
      // sides where no other control lies: below "Старт", right of the cross.
      if (screen.touch) await touch(BUTTON1, 20, 25 + 12);
      else await touch(BUTTON1);
      assert.equal(await fieldEnabled(page), true);
      if (screen.touch) await touch(BITBTN1, 25 + 12, 12);
      else await touch(BITBTN1);
      await page.waitForFunction(() => !document.querySelector(".form"));
      assert.deepEqual(page.problems, []);
      await context.close();
    });
  }
});

describe("a desktop window smaller than the form", () => {
  // A real (headed) window, whose scrollbars take room until the form is
  // fitted: the first fit must already be the last.
  let headed;
  before(async () => { headed = await launch({ headed: true }); });
  after(async () => { await headed?.close(); });

  for (const [width, height] of [[500, 400], [400, 300]]) {
    it(`shows the form fitted from its first paint, nothing moving after, in a ${width} x ${height} window`, async () => {
      const context = await headed.browser.createBrowserContext();
      const page = await context.newPage();
      const session = await page.target().createCDPSession();
      const { windowId } = await session.send("Browser.getWindowForTarget");
      await session.send("Browser.setWindowBounds", { windowId, bounds: { width, height } });
      page.problems = [];
      page.on("pageerror", (error) => page.problems.push(String(error)));
      await page.goto(site.url, { waitUntil: "load" });
      await page.waitForFunction(() => typeof Module === "object" && typeof Module._project1_ticks_run === "function",
                                 { timeout: 10000 });
      await sleep(300);
      const shifts = await layoutShifts(page);
      assert.deepEqual(shifts, [], "the form moved after its first paint");
      const seen = await page.evaluate(() => {
        const r = document.querySelector(".form").getBoundingClientRect();
        const root = document.documentElement;
        return { right: r.right, bottom: r.bottom, width: r.width, innerWidth, innerHeight,
                 scrolls: root.scrollWidth > root.clientWidth || root.scrollHeight > root.clientHeight };
      });
      assert.ok(seen.innerWidth < 688, `the window's page is ${seen.innerWidth} wide: no smaller than the form`);
      assert.equal(seen.scrolls, false, "the fitted form still makes the page scroll");
      const fit = Math.min(1, seen.innerWidth / 688, seen.innerHeight / 453);
      assert.ok(Math.abs(seen.width - 688 * fit) < 0.5, `the form is ${seen.width} wide, ${688 * fit} fits`);
      assert.deepEqual(page.problems, []);
      await context.close();
    });
  }
});

describe("the form's layout", () => {
  // The description's components, with their class and place, in tab order.
  const described = () => {
    const text = readFileSync(new URL("../../../../ui/Unit1.form", import.meta.url), "utf8");
    const objects = [];
    for (const line of text.split("\n")) {
      if (!line.trim() || line.startsWith("#")) continue;
      if (!line.startsWith(" ")) {
        const [name, kind] = line.split(":").map((s) => s.trim());
        objects.push({ name, kind, props: {} });
      } else {
        const [key, ...value] = line.trim().split(" ");
        objects.at(-1).props[key] = value.join(" ").replace(/^"|"$/g, "");
      }
    }
    const form = objects.find((o) => o.kind === "TForm1").props;
    const controls = objects.filter((o) => "TabOrder" in o.props)
      .sort((a, b) => a.props.TabOrder - b.props.TabOrder)
      .map((o) => [o.kind, ["Left", "Top", "Width", "Height"].map((k) => Number(o.props[k]))]);
    return { size: [Number(form.ClientWidth), Number(form.ClientHeight)], controls };
  };
  const TAGS = { TEdit: "INPUT", TUpDown: "DIV", TButton: "BUTTON", TBitBtn: "BUTTON" };

  it("puts the form and each control at the description's pixels, in tab order", async () => {
    const page = await fresh();
    const { size, controls } = described();
    const shown = await page.$eval(".form", (form) => ({
      size: [form.offsetWidth, form.offsetHeight],
      controls: [...form.querySelectorAll(".control")].map((c) =>
        [c.tagName, [c.offsetLeft, c.offsetTop, c.offsetWidth, c.offsetHeight]]),
    }));
    assert.deepEqual(shown.size, size);
    assert.deepEqual(shown.controls, controls.map(([kind, rect]) => [TAGS[kind], rect]));
    await page.done();
  });

  it("gives the count field a keyboard of digits on a phone, and no spelling or autofill", async () => {
    const page = await fresh();
    assert.deepEqual(await page.$eval("input", (input) => [input.inputMode, input.spellcheck, input.autocomplete]),
                     ["numeric", false, "off"]);
    await page.done();
  });
});
