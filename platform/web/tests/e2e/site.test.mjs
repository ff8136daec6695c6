// Project1's page in a real browser: the site, installable, offline and updated.
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, rmSync, utimesSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { describe, it } from "node:test";
import { errorBox, open, serve, sleep } from "./browser.mjs";
import { SITE, site, failingSite, chromium } from "./session.mjs";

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

  it("starts offline once it has been visited, under any of its addresses, and answers the others as online", async () => {
    // A server of the test's own, stopped after the first visit: the
    // browser's offline mode leaves the worker's own fetches alone.
    const server = await serve(SITE);
    const context = await chromium.browser.createBrowserContext();
    try {
      const page = await open(chromium.browser, server.url, { context });
      await page.evaluate(async () => { await navigator.serviceWorker.ready; });
      // An address the site lacks: its own "not found" page, as online.
      const notFound = async () => {
        const problems = page.problems.length;
        const answer = await page.goto(new URL("nope/deeper", server.url).href, { waitUntil: "load" });
        // The browser logs the status as it logs any page's 404.
        assert.deepEqual(page.problems.splice(problems),
                         ["Failed to load resource: the server responded with a status of 404 (Not Found)"]);
        return { status: answer.status(), title: await page.title(),
                 styled: await page.$eval(".not-found", (main) => getComputedStyle(main).textAlign),
                 link: await page.$eval(".not-found a", (a) => a.href) };
      };
      const online = await notFound();
      assert.deepEqual(online, { status: 404, title: "Not found: Project1", styled: "center", link: server.url });
      server.stop();
      assert.deepEqual(await notFound(), online);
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

  it("brings a new build whole at the next reload, and caches it once the old build's pages are gone", async () => {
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
      // The program's script the page runs, and every file it loaded that its own build does not name.
      const loaded = (page) => page.evaluate(() => {
        const files = Object.values(JSON.parse(document.querySelector("script[data-program]").dataset.files));
        const names = performance.getEntriesByType("resource").map((entry) => new URL(entry.name).pathname.slice(1));
        return {
          script: names.find((name) => /^Project1\.[0-9a-f]{10}\.js$/.test(name)),
          strangers: names.filter((name) => !files.includes(name) && !document.head.innerHTML.includes(`"${name}"`)),
        };
      });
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
      // One reload, and the page is the new build, whole, running.
      await first.reload({ waitUntil: "load" });
      await first.waitForFunction(() => typeof Module === "object" && typeof Module._project1_ticks_run === "function",
                                  { timeout: 10000 });
      assert.deepEqual(await loaded(first), { script: newScript, strangers: [] });
      await first.waitForSelector(".form:not([hidden]) canvas");
      // The new worker caches the new build and waits while a page the old one served is open.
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
      assert.deepEqual((await cached(first)).names, [...before.names, "Project1-second"].sort());
      assert.deepEqual(first.problems, []);
      await first.close();
      // Once no page of the old build's worker is open, the new worker
      // takes over, and the old cache goes.
      let next, seen;
      for (let attempt = 0; attempt < 20; attempt++) {
        next = await visit();
        seen = await cached(next);
        if (seen.names.length === 1) break;
        await next.close();
        await sleep(500);
      }
      assert.deepEqual(seen, { names: ["Project1-second"], script: "// build 2\n" });
      assert.deepEqual(await loaded(next), { script: newScript, strangers: [] });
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
