// The browser's figures: Project1's page against the plain-JavaScript
// yardstick (plain/), each in a Chromium of its own: ticks per second, CPU
// seconds per 1000 ticks of all of that Chromium's processes (from /proc),
// and the site's size, gzipped (first_paint.mjs times the first paint). The two
// pages are measured in turns, ROUNDS rounds each, and every figure is the
// median of its rounds, which keeps a passing disturbance out of the ratios.
// It tells on stderr what it measures as it goes. BROWSER_CORES (taskset's
// list) holds each Chromium to those cores; unset, it runs on all.
// Usage: node browser_bench.mjs SITE-DIR [SECONDS] [ROUNDS]
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";
import { click, launch, open, serve, sleep, spin, BUTTON1 } from "../tests/e2e/browser.mjs";
import { cpuOfTree } from "./cpu.mjs";
import { progress } from "./progress.mjs";

const SITE = path.resolve(process.argv[2]);
const SECONDS = Number(process.argv[3] ?? 10);
const ROUNDS = Number(process.argv[4] ?? 5);
const PLAIN = path.join(path.dirname(new URL(import.meta.url).pathname), "plain");

async function measure(url, start, countTicks) {
  const chromium = await launch({ cores: process.env.BROWSER_CORES ?? null });
  try {
    // A browser that is up already, as a user's is: a first page warms it,
    // then the site's first visit.
    const warming = await chromium.browser.newPage();
    await warming.goto("about:blank");
    await warming.close();
    const page = await open(chromium.browser, url);
    await start(page);
    await sleep(1000);
    const pid = chromium.browser.process().pid;
    const ticks0 = await countTicks(page), cpu0 = cpuOfTree(pid), t0 = performance.now();
    await sleep(SECONDS * 1000);
    const ticks1 = await countTicks(page), cpu1 = cpuOfTree(pid), t1 = performance.now();
    const ticks = ticks1 - ticks0;
    return { ticksPerSecond: ticks / ((t1 - t0) / 1000), cpuPer1000: 1000 * (cpu1 - cpu0) / ticks };
  } finally {
    await chromium.close();
  }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b), middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const spread = (values, digits) => `${Math.min(...values).toFixed(digits)}–${Math.max(...values).toFixed(digits)}`;

const site = await serve(SITE), plain = await serve(PLAIN);
try {
  const project1 = () => measure(site.url, async (page) => {
    await spin(page, 8);
    await click(page, BUTTON1);
    await sleep(200);
    // The ticks the program's timer ran, as it counts its handler's calls.
  }, (page) => page.evaluate(() => Module._project1_ticks_run()));
  const yardstick = () => measure(plain.url, async () => {}, (page) => page.evaluate(() => window.ticks));
  const rounds = { project1: [], yardstick: [] };
  const next = progress("The page's ticks", 2 * ROUNDS, SECONDS + 4);
  for (let round = 0; round < ROUNDS; round++) {
    const told = (what) => next(`round ${round + 1} of ${ROUNDS}, ${what}`);
    // Each round starts with the other page, so that neither always goes first.
    if (round % 2) { told("plain JavaScript"); rounds.yardstick.push(await yardstick()); }
    told("Project1");
    rounds.project1.push(await project1());
    if (!(round % 2)) { told("plain JavaScript"); rounds.yardstick.push(await yardstick()); }
  }
  const size = readdirSync(SITE).reduce((sum, name) => sum + gzipSync(readFileSync(path.join(SITE, name)), { level: 9 }).length, 0);

  const figure = (which, key) => rounds[which].map((r) => r[key]);
  const row = (label, key, digits) => {
    const a = median(figure("project1", key)), b = median(figure("yardstick", key));
    console.log(`| ${label} | ${a.toFixed(digits)} | ${b.toFixed(digits)} | ${(a / b).toFixed(2)} |`);
  };
  console.log(`| Browser (n = 10, median of ${ROUNDS} rounds of ${SECONDS} s, headless Chromium) | Project1 | plain JavaScript | ratio |`);
  console.log("| --- | ---: | ---: | ---: |");
  row("ticks per second", "ticksPerSecond", 1);
  row("CPU seconds per 1000 ticks, all of Chromium", "cpuPer1000", 3);
  console.log();
  const cpuRatios = rounds.project1.map((r, i) => r.cpuPer1000 / rounds.yardstick[i].cpuPer1000);
  console.log(`over the rounds: CPU ratio ${spread(cpuRatios, 2)}`);
  console.log(`site, gzipped: ${(size / 1024).toFixed(1)} KiB`);
} finally {
  site.stop();
  plain.stop();
}
