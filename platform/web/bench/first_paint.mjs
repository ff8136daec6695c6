// How soon the page shows its form: navigation to the first contentful
// paint, Project1's site against a static page of the same elements (the
// site's own page with the scripts taken out, its style sheet as a file, as
// a plain static page has it), side by side in one run: the first visit (a
// new profile's), a reload at once (the same tab reloaded the moment the
// form shows, while the browser may still be at what the first visit set
// going: the worker's install, the program's start) and a repeat visit
// once the browser has done with both (the site's worker in place, as it
// is when a person comes back), in a Chromium held to one core and in one
// with all of them. The pages go in turns, ROUNDS rounds each; every
// figure is the median of its rounds.
// Each row gives the middle half of the rounds' own ratios (each round
// pairs one visit of each page) beside the ratio of the medians.
// It tells on stderr what it measures as it goes. ONE_CORE (0) is the core of
// the one-core rows; BROWSER_CORES (taskset's list) those of the others,
// unset all of them.
// Usage: node first_paint.mjs SITE-DIR [ROUNDS (20)]
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { availableParallelism, tmpdir } from "node:os";
import path from "node:path";
import { launch, serve } from "../tests/e2e/browser.mjs";
import { settled } from "./cpu.mjs";
import { progress } from "./progress.mjs";

const SITE = path.resolve(process.argv[2]);
const ROUNDS = Number(process.argv[3] ?? 20);

// The static page: the same document and files, without the page's script
// and the program's, its style sheet the site's file.
const STATIC = mkdtempSync(path.join(tmpdir(), "project1-static-"));
cpSync(SITE, STATIC, { recursive: true });
rmSync(path.join(STATIC, "sw.js"));
const index = path.join(STATIC, "index.html");
const styleSheet = readdirSync(STATIC).find((name) => /^page\.[0-9a-f]{10}\.css$/.test(name));
writeFileSync(index, readFileSync(index, "utf8").replace(/<script[^>]*><\/script>\n?/g, "")
  .replace(/<link rel="preload"[^>]*>\n?/g, "")
  .replace(/<style>[^]*?<\/style>/, `<link rel="stylesheet" href="${styleSheet}">`)
  .replace(/style-src '[^']*'/, "style-src 'self'"));

const paint = (page) => page.evaluate(() => new Promise((resolve) => {
  const found = () => performance.getEntriesByType("paint").find((e) => e.name === "first-contentful-paint");
  const wait = () => (found() ? resolve(found().startTime) : setTimeout(wait, 20));
  wait();
}));

async function visits(url, cores, hasWorker) {
  const chromium = await launch({ cores });
  try {
    // A browser that is up already, as a user's is: one that has done with
    // its own start (Chromium loads its address bar's popup page then, a
    // second's work on one core, which would fall on whichever visit came).
    const warming = await chromium.browser.newPage();
    await warming.goto("about:blank");
    await settled(chromium.browser.process().pid);
    const page = await chromium.browser.newPage();
    await page.goto(url, { waitUntil: "load" });
    const firstPaint = await paint(page);
    // Reloaded the moment the form shows, while what the first visit set
    // going (the worker's registration and install, the program's start)
    // may still be under way.
    await page.reload({ waitUntil: "load" });
    const atOncePaint = await paint(page);
    if (hasWorker) await page.evaluate(async () => { await navigator.serviceWorker.ready; });
    await page.close();
    await settled(chromium.browser.process().pid);
    const again = await chromium.browser.newPage();
    await again.goto(url, { waitUntil: "load" });
    const repeatPaint = await paint(again);
    if (hasWorker && !(await again.evaluate(() => Boolean(navigator.serviceWorker.controller))))
      throw new Error("the repeat visit came without the site's worker");
    await warming.close();
    return { first: firstPaint, "at once": atOncePaint, repeat: repeatPaint };
  } finally {
    await chromium.close();
  }
}

// The value below which a share of the values lies, between neighbours.
const quantile = (values, share) => {
  const sorted = [...values].sort((a, b) => a - b), at = (sorted.length - 1) * share, below = Math.floor(at);
  return sorted[below] + (sorted[Math.min(below + 1, sorted.length - 1)] - sorted[below]) * (at - below);
};
const median = (values) => quantile(values, 0.5);

const site = await serve(SITE), plain = await serve(STATIC);
try {
  console.log(`| First contentful paint, ms (median of ${ROUNDS} rounds) | Project1 | static page | ratio ` +
              "| middle half of the rounds' ratios |");
  console.log("| --- | ---: | ---: | ---: | --- |");
  const oneCore = process.env.ONE_CORE ?? "0", otherCores = process.env.BROWSER_CORES ?? null;
  const settings = [[`one core (${oneCore})`, oneCore],
                    [otherCores === null ? `all ${availableParallelism()} cores` : `cores ${otherCores}`, otherCores]];
  const next = progress("First paint", settings.length * 2 * ROUNDS, 3);
  for (const [label, cores] of settings) {
    const project1 = [], yardstick = [];
    for (let round = 0; round < ROUNDS; round++) {
      const told = (what) => next(`${label}, round ${round + 1} of ${ROUNDS}, ${what}`);
      // Each round starts with the other page, so that neither always goes first.
      if (round % 2) { told("static page"); yardstick.push(await visits(plain.url, cores, false)); }
      told("Project1");
      project1.push(await visits(site.url, cores, true));
      if (!(round % 2)) { told("static page"); yardstick.push(await visits(plain.url, cores, false)); }
    }
    for (const visit of ["first", "at once", "repeat"]) {
      const a = median(project1.map((r) => r[visit])), b = median(yardstick.map((r) => r[visit]));
      const ratios = project1.map((r, round) => r[visit] / yardstick[round][visit]);
      console.log(`| ${label}, ${visit === "at once" ? "reload at once" : visit + " visit"} | ${a.toFixed(1)} | ${b.toFixed(1)} | ${(a / b).toFixed(2)} ` +
                  `| ${quantile(ratios, 0.25).toFixed(2)} to ${quantile(ratios, 0.75).toFixed(2)} |`);
    }
  }
} finally {
  site.stop();
  plain.stop();
  rmSync(STATIC, { recursive: true, force: true });
}
