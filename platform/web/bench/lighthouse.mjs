// Lighthouse's view of the site, on the mobile and desktop presets, in
// Debian's chromium: the four categories' scores and the audits that failed.
// Usage: node lighthouse.mjs SITE-DIR
import { execFileSync } from "node:child_process";
import { serve } from "../tests/e2e/browser.mjs";

const site = await serve(process.argv[2]);
const chromium = process.env.CHROMIUM ?? execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
const categories = ["performance", "accessibility", "best-practices", "seo"];
try {
  for (const preset of ["mobile", "desktop"]) {
    const args = [site.url, `--chrome-path=${chromium}`, "--chrome-flags=--headless=new --no-sandbox --disable-gpu",
                  `--only-categories=${categories.join(",")}`, "--output=json", "--output-path=stdout", "--quiet"];
    if (preset === "desktop") args.push("--preset=desktop");
    const report = JSON.parse(execFileSync(new URL("node_modules/.bin/lighthouse", import.meta.url).pathname, args,
                                           { encoding: "utf8", maxBuffer: 64 << 20 }));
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
}
