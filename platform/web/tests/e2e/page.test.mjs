// Project1's page in a real browser: the same behaviours the desktop suites
// check, read back as a person sees them.
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, rmSync, utimesSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import {
  BITBTN1, BLACK, BUTTON1, CONTROLS, EDIT1, FACE, UPDOWN1, blackPoints, canvasPixels, click, countText, errorBox,
  fieldEnabled, launch, open, replaceCount, serve, sleep, spin,
} from "./browser.mjs";

const SITE = process.env.PROJECT1_SITE;
const FAILING_SITE = process.env.FAILING_SITE;
let site, failingSite, chromium;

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

async function fresh(options) {
  const context = await chromium.browser.createBrowserContext();
  const page = await open(chromium.browser, site.url, { ...options, context });
  page.done = async () => {
    assert.deepEqual(page.problems, [], "the console showed errors");
    await context.close();
  };
  return page;
}

const startStop = (page) => click(page, BUTTON1);
// The page's layout shifts so far, and any in the next 200 ms.
const layoutShifts = (page) => page.evaluate(() => new Promise((resolve) => {
  const seen = [];
  new PerformanceObserver((list) => seen.push(...list.getEntries().map((e) => e.value)))
    .observe({ type: "layout-shift", buffered: true });
  setTimeout(() => resolve(seen), 200);
}));
const insideControls = (x, y, ratio = 1) =>
  CONTROLS.some(([cx, cy, cw, ch]) => x >= cx * ratio && x < (cx + cw) * ratio && y >= cy * ratio && y < (cy + ch) * ratio);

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
    let letThrough;
    const held = new Promise((resolve) => { letThrough = resolve; });
    await page.setRequestInterception(true);
    page.on("request", async (request) => {
      if (/\/Project1\.[0-9a-f]{10}\.js$/.test(request.url())) await held;
      request.continue();
    });
    await page.goto(site.url, { waitUntil: "domcontentloaded" });
    await page.waitForFunction(() => document.fonts.status === "loaded");
    const fit = 360 / 688;
    const shown = await page.evaluate(() => ({
      programThere: typeof Module._project1_clicked === "function",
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
    await replaceCount(page, "abc");
    assert.deepEqual(await page.$eval("[role=spinbutton]", (f) => [f.getAttribute("aria-valuenow"),
                                                                    f.getAttribute("aria-valuetext")]), [null, "abc"]);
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
      return found && [found.role, found.name];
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
    assert.deepEqual(await focusedNode(), ["spinbutton", "Число вершин"]);
    const value = () => page.evaluate(() => document.activeElement.getAttribute("aria-valuenow"));
    assert.equal(await value(), "2");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowDown");
    assert.equal(await value(), "3");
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

describe("the animation", () => {
  it("draws only black on the face, never over the controls, one figure with nothing apart", async () => {
    const page = await fresh();
    await spin(page, 8);
    await startStop(page);
    await sleep(1500);
    await startStop(page);
    const pixels = await canvasPixels(page);
    const colours = new Set();
    for (let i = 0; i < pixels.data.length; i += 4) colours.add(pixels.data.slice(i, i + 3).join(","));
    assert.deepEqual([...colours].sort(), [BLACK.join(","), FACE.join(",")]);
    const points = blackPoints(pixels);
    for (const point of points) {
      const [x, y] = point.split(",").map(Number);
      assert.ok(!insideControls(x, y), `a line pixel under a control at ${point}`);
    }
    // One 8-connected outline; the clip at the edges and the controls may cut it.
    const left = new Set(points), groups = [];
    while (left.size) {
      const [first] = left; left.delete(first);
      const group = [first], stack = [first];
      while (stack.length) {
        const [x, y] = stack.pop().split(",").map(Number);
        for (let dx = -1; dx <= 1; dx++) for (let dy = -1; dy <= 1; dy++) {
          const q = `${x + dx},${y + dy}`;
          if (left.has(q)) { left.delete(q); group.push(q); stack.push(q); }
        }
      }
      groups.push(group);
    }
    const cut = (group) => group.some((p) => { const [x, y] = p.split(",").map(Number);
      return x <= 0 || y <= 0 || x >= 687 || y >= 452 || insideControls(x + 1, y + 1) || insideControls(x - 1, y - 1); });
    groups.sort((a, b) => b.length - a.length);
    assert.ok(groups[0].length > 100);
    assert.deepEqual(groups.slice(1).filter((g) => !cut(g)).map((g) => g.length), [], "pixels apart from the outline");
    await page.done();
  });

  it("follows the count as the spinner drops and raises it while the figure moves", async () => {
    // Each tick reads the count anew: a drop leaves the edges beyond the new
    // count standing, a rise brings in the vertices where they were left. What
    // a frame newly drew is a segment for 2 vertices and a polygon for 10.
    const page = await fresh();
    const twoFrames = async () => {
      const first = blackPoints(await canvasPixels(page));
      await sleep(300);
      const second = blackPoints(await canvasPixels(page));
      return { standing: [...second].filter((p) => first.has(p)), drawn: [...second].filter((p) => !first.has(p)) };
    };
    // The points of a set farther than 1.5 pixels from the line through its two ends.
    const offTheSegment = (points) => {
      const xy = points.map((p) => p.split(",").map(Number));
      const xs = xy.map(([x]) => x), ys = xy.map(([, y]) => y);
      const axis = Math.max(...xs) - Math.min(...xs) >= Math.max(...ys) - Math.min(...ys) ? 0 : 1;
      const a = xy.reduce((m, p) => (p[axis] < m[axis] ? p : m)), b = xy.reduce((m, p) => (p[axis] > m[axis] ? p : m));
      const length = Math.hypot(b[0] - a[0], b[1] - a[1]);
      return xy.filter(([x, y]) => Math.abs((b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0])) / length > 1.5).length;
    };

    await startStop(page);
    await sleep(200);
    let frames = await twoFrames();
    assert.ok(frames.drawn.length > 0, "the figure of 2 did not move");
    assert.equal(offTheSegment(frames.drawn), 0, "2 vertices drew more than one segment");

    await spin(page, 8);
    await sleep(200);
    frames = await twoFrames();
    assert.equal(await countText(page), "10");
    assert.ok(offTheSegment(frames.drawn) > 50, "the raised count brought in no vertices");

    await spin(page, -8);
    await sleep(200);
    frames = await twoFrames();
    assert.equal(await countText(page), "2");
    assert.equal(offTheSegment(frames.drawn), 0, "the dropped count still drew more than one segment");
    assert.ok(frames.standing.length > 200, `only ${frames.standing.length} pixels of the edges beyond the count stood`);
    await page.done();
  });

  it("bounces in device pixels at a ratio of 2", async () => {
    const page = await fresh({ ratio: 2 });
    const pixels = await canvasPixels(page);
    assert.deepEqual([pixels.width, pixels.height], [1376, 906]);
    await spin(page, 8);
    await startStop(page);
    // Far beyond the form's 688 x 453 CSS pixels, in one frame.
    let reached = false;
    for (let i = 0; i < 15 && !reached; i++) {
      await sleep(300);
      const seen = [...blackPoints(await canvasPixels(page))].map((p) => p.split(",").map(Number));
      reached = seen.some(([x]) => x > 1000) && seen.some(([, y]) => y > 700);
    }
    assert.ok(reached, "the figure never reached the far parts of the device pixels");
    await page.done();
  });
});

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
      await page.waitForSelector(".form:not([hidden]) canvas");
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
      await page.waitForSelector(".form:not([hidden]) canvas");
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

describe("bad counts", () => {
  // The desktop suites' table: texts that are no count, and counts outside 2..10.
  const notInteger = (text) => [text, `'${text}' is not a valid integer value.`];
  const outOfRange = (text, value) => [text, `Vertex count must be between 2 and 10, not ${value}.`];
  const cases = [notInteger(""), notInteger("   "), notInteger("-"), notInteger("+"), notInteger("$"),
                 notInteger("0x"), notInteger("x"), outOfRange("2147483647", 2147483647),
                 notInteger("2147483648"), outOfRange("-2147483648", -2147483648), notInteger("-2147483649"),
                 notInteger("9".repeat(300)), notInteger("\u0663"), notInteger("\uff15"), notInteger("%s%n"),
                 notInteger("%s%s%s%s%n"), notInteger("@-> &x"), notInteger("5 "), outOfRange("1", 1),
                 outOfRange("11", 11), notInteger("abc")];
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
    for (const text of [" 7", "$A", "+3", "0x5"]) {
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
});

describe("the site", () => {
  it("is a web app Chromium can install", async () => {
    // In the browser's own profile: an incognito one installs nothing.
    const page = await open(chromium.browser, site.url, { context: chromium.browser.defaultBrowserContext() });
    await page.evaluate(async () => { await navigator.serviceWorker.ready; });
    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, []);
    const manifestUrl = await page.$eval("link[rel=manifest]", (link) => link.href);
    const manifest = await (await fetch(manifestUrl)).json();
    assert.equal(manifest.name, "Project1");
    // Installed on a phone it opens on its side, where the form is largest;
    // the richer install dialogs have a description and screenshots.
    assert.equal(manifest.orientation, "landscape");
    assert.ok(manifest.description);
    assert.deepEqual(manifest.screenshots.map((s) => s.form_factor ?? "any"), ["wide", "any"]);
    for (const shot of manifest.screenshots) {
      const size = await page.evaluate(async (src) => {
        const image = new Image();
        image.src = src;
        await image.decode();
        return `${image.naturalWidth}x${image.naturalHeight}`;
      }, new URL(shot.src, manifestUrl).href);
      assert.equal(size, shot.sizes, shot.src);
    }
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  it("is downloaded once at the first visit, the worker's copies included", async () => {
    const served = await serve(SITE);
    const context = await chromium.browser.createBrowserContext();
    try {
      const page = await open(chromium.browser, served.url, { context });
      await page.evaluate(async () => { await navigator.serviceWorker.ready; });
      const files = await page.evaluate(async () => {
        const cache = await caches.open((await caches.keys())[0]);
        return (await cache.keys()).map((request) => new URL(request.url).pathname);
      });
      assert.ok(files.length > 10, `the worker cached ${files}`);
      const downloads = served.requests().filter(([, status]) => status === 200).map(([file]) => file);
      for (const file of files)
        assert.ok(downloads.filter((f) => f === file).length <= 1, `${file} came ${downloads.join(" ")}`);
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
      served.stop();
    }
  });

  it("starts offline once it has been visited, under any of its addresses", async () => {
    // A server of the test's own, stopped after the first visit: the
    // browser's offline mode leaves the worker's own fetches alone.
    const server = await serve(SITE);
    const context = await chromium.browser.createBrowserContext();
    try {
      const page = await open(chromium.browser, server.url, { context });
      await page.evaluate(async () => { await navigator.serviceWorker.ready; });
      server.stop();
      // The page's two names, with a query or a fragment: the same page and program, from the cache.
      for (const address of ["", "index.html", "?from=home", "index.html?x=1#top", "#count"]) {
        await page.goto(new URL(address, server.url).href, { waitUntil: "load" });
        await page.waitForSelector(".form:not([hidden]) canvas", { timeout: 10000 });
        assert.equal(await page.title(), "Project1", address);
        await page.waitForFunction(() => typeof Module === "object" && typeof Module._project1_ticks_run === "function",
                                   { timeout: 10000 });
      }
      assert.deepEqual(page.problems, []);
    } finally {
      server.stop();
      await context.close();
    }
  });

  it("replaces the cached build whole at the next visit after a new one", async () => {
    const copy = mkdtempSync(path.join(tmpdir(), "project1-site-"));
    cpSync(SITE, copy, { recursive: true });
    const served = await serve(copy);
    // The browser's own profile: its workers look for updates as a user's do.
    const context = chromium.browser.defaultBrowserContext();
    try {
      const visit = async () => {
        const page = await open(chromium.browser, served.url, { context });
        await page.evaluate(async () => { await navigator.serviceWorker.ready; });
        return page;
      };
      // The caches there are, and the end of the program's script as the page gets it.
      const cached = (page) => page.evaluate(async () => ({
        names: (await caches.keys()).sort(),
        script: (await (await fetch(JSON.parse(document.querySelector("script[data-program]").dataset.files)["Project1.js"]))
          .text()).slice(-11),
      }));
      const first = await visit();
      await first.reload({ waitUntil: "load" });  // now the worker serves the page
      await first.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
      const before = await cached(first);
      assert.equal(before.names.length, 1);
      // A new build: another program under its own name, named so by the
      // page and the worker, and so another cache name.
      const oldScript = readFileSync(path.join(copy, "index.html"), "utf8").match(/Project1\.[0-9a-f]{10}\.js/)[0];
      const newScript = "Project1.0123456789.js";
      writeFileSync(path.join(copy, newScript), readFileSync(path.join(copy, oldScript), "utf8") + "\n// build 2\n");
      const rename = (file, change = (text) => text) => {
        const where = path.join(copy, file);
        writeFileSync(where, change(readFileSync(where, "utf8").replaceAll(oldScript, newScript)));
      };
      rename("index.html");
      rename("sw.js", (text) => text.replace(/const CACHE = "[^"]*"/, 'const CACHE = "Project1-second"'));
      // Made a minute later, as a new build is: the server's modification
      // times go by whole seconds, and a change within the second of the
      // first visit would answer "not modified".
      const later = new Date(Date.now() + 60000);
      for (const file of [newScript, "index.html", "sw.js"]) utimesSync(path.join(copy, file), later, later);
      // The page still open keeps the build it has; the new one waits.
      const waiting = await first.evaluate(async () => {
        // The check for a new worker, as a visit makes it, asked again while
        // none is found (a check the navigation started may have run first).
        const registration = await navigator.serviceWorker.getRegistration();
        // A worker found is "installing" first; it waits once "installed".
        for (let i = 0; i < 200 && registration.waiting?.state !== "installed"; i++) {
          if (i % 10 === 0 && !registration.installing && !registration.waiting) await registration.update().catch(() => {});
          await new Promise((resolve) => setTimeout(resolve, 100));
        }
        return registration.waiting?.state;
      });
      assert.equal(waiting, "installed");
      assert.deepEqual(await cached(first), { names: [...before.names, "Project1-second"].sort(), script: before.script });
      await first.close();
      // The browser hands over to the waiting worker once no page of the old
      // build is open; a visit that comes first is still the old build's, whole.
      let next, seen;
      for (let attempt = 0; attempt < 20; attempt++) {
        next = await visit();
        seen = await cached(next);
        if (seen.names.length === 1) break;
        assert.equal(seen.script, before.script, "a page of the old build got the new script");
        await next.close();
        await sleep(500);
      }
      assert.deepEqual(seen, { names: ["Project1-second"], script: "// build 2\n" });
      await next.waitForSelector(".form:not([hidden]) canvas");
      assert.deepEqual(next.problems, []);
    } finally {
      for (const page of await context.pages()) if (page.url().startsWith(served.url)) await page.close();
      served.stop();
      rmSync(copy, { recursive: true, force: true });
    }
  });

  it("reports a failed start-up in the page", async () => {
    const context = await chromium.browser.createBrowserContext();
    const page = await open(chromium.browser, failingSite.url, { context });
    await page.waitForFunction(() => document.getElementById("error-box").open, { timeout: 5000 });
    const box = await errorBox(page);
    assert.equal(box.title, "failing_start");
    assert.equal(box.text, "'x' is not a valid integer value.");
    assert.deepEqual(page.problems, []);
    await context.close();
  });
});
