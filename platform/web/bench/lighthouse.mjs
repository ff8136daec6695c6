// Lighthouse's view of the site, on the mobile and desktop presets, in
// Debian's chromium: the four categories' scores and the audits that failed.
// It tells on stderr which preset it runs. BROWSER_CORES (taskset's list)
// holds Lighthouse and its Chromium to those cores; unset, all of them.
// Usage: node lighthouse.mjs SITE-DIR
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { serve } from "../tests/e2e/browser.mjs";
import { progress } from "./progress.mjs";

const site = await serve(process.argv[2]);
const chromium = process.env.CHROMIUM ?? execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
const categories = ["performance", "accessibility", "best-practices", "seo"];
const lighthouse = new URL("node_modules/.bin/lighthouse", import.meta.url).pathname;
const held = process.env.BROWSER_CORES ? ["taskset", "-c", process.env.BROWSER_CORES] : [];
const next = progress("Lighthouse", 2, 30);
// Lighthouse ends its Chromium without letting it remove its lock folder
// from the temporary folder: it gets one of its own, removed after.
const scratch = mkdtempSync(path.join(tmpdir(), "project1-lighthouse-"));
try {
  for (const preset of ["mobile", "desktop"]) {
    next(`the ${preset} preset`);
    const args = [site.url, `--chrome-path=${chromium}`, "--chrome-flags=--headless=new --no-sandbox --disable-gpu",
                  `--only-categories=${categories.join(",")}`, "--output=json", "--output-path=stdout", "--quiet"];
    if (preset === "desktop") args.push("--preset=desktop");
    const [command, ...rest] = [...held, lighthouse, ...args];
    const report = JSON.parse(execFileSync(command, rest, { encoding: "utf8", maxBuffer: 64 << 20,
                                                            env: { ...process.env, TMPDIR: scratch } }));
    const scores = categories.map((c) => `${c} ${report.categories[c].score?.toFixed(2) ?? "none"}`);
    const failed = Object.values(report.audits)
      .filter((a) => a.score !== null && a.score < 1 && ["binary", "numeric", "metricSavings"].includes(a.scoreDisplayMode))
      .map((a) => a.id);
    console.log(`${preset}: ${scores.join(", ")}`);
    console.log(`  not passed: ${failed.length ? failed.join(", ") : "none"}`);
    if (report.runtimeError) console.log(`  error: ${report.runtimeError.code}`);
  }
} finally {
  site.stop();
  rmSync(scratch, { recursive: true, force: true });
}
