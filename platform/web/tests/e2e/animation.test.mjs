// Project1's page in a real browser: the figure on the canvas.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { BLACK, FACE, blackPoints, canvasPixels, countText, sleep, spin } from "./browser.mjs";
import { fresh, startStop, insideControls } from "./session.mjs";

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
