// The real site, served over http on loopback by Python's own server, in
// Debian's chromium driven by puppeteer-core; and what a person sees of it:
// the canvas's pixels, the elements, the dialog, the accessibility tree.
import { spawn, execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

export const FACE = [240, 240, 240];
export const BLACK = [0, 0, 0];
// The controls' rectangles in CSS pixels: x, y, width, height.
export const EDIT1 = [0, 0, 57, 21];
export const UPDOWN1 = [57, 0, 15, 21];
export const BUTTON1 = [72, 0, 41, 25];
export const BITBTN1 = [112, 0, 25, 25];
export const CONTROLS = [EDIT1, UPDOWN1, BUTTON1, BITBTN1];

// requests() gives the requests the server answered so far: [path, status].
export async function serve(directory) {
  const server = spawn("/usr/bin/python3", ["-u", "-m", "http.server", "--bind", "127.0.0.1", "--directory", directory, "0"],
                       { stdio: ["ignore", "pipe", "pipe"] });
  const answered = [];
  let log = "";
  server.stderr.on("data", (data) => {
    log += data;
    const lines = log.split("\n");
    log = lines.pop();
    for (const line of lines) {
      const found = line.match(/"GET (\S+) HTTP\/[\d.]+" (\d+)/);
      if (found) answered.push([found[1], Number(found[2])]);
    }
  });
  const port = await new Promise((resolve, reject) => {
    let said = "";
    server.stdout.on("data", (data) => {
      said += data;
      const found = said.match(/port (\d+)/);
      if (found) resolve(Number(found[1]));
    });
    server.on("exit", () => reject(new Error("the http server did not start")));
  });
  return { url: `http://127.0.0.1:${port}/`, stop: () => server.kill(), requests: () => [...answered] };
}

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
}

// An X server of its own, for a browser with real windows: Xvfb picks its
// display number and says it on a descriptor.
async function startXvfb() {
  const server = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                       { stdio: ["ignore", "ignore", "ignore", "pipe"] });
  const number = await new Promise((resolve, reject) => {
    let said = "";
    server.stdio[3].on("data", (data) => {
      said += data;
      if (said.includes("\n")) resolve(said.trim());
    });
    server.on("exit", () => reject(new Error("Xvfb did not start")));
  });
  return { display: ":" + number, stop: () => server.kill() };
}

// cores: the CPUs the whole browser is held to (taskset's list), or all.
// headed: in real windows on an X server of its own, as a desktop user has
// it (classic scrollbars, the window's own size), not headless.
// app: an address the browser opens in an app's own window (the window an
// installed web app has), not a tab.
export async function launch({ cores = null, headed = false, app = null } = {}) {
  const profile = mkdtempSync(path.join(tmpdir(), "project1-chromium-"));
  const args = ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
                "--disable-gpu", "--disable-quic"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");  // chromium will not run as root otherwise
  if (app) args.push("--app=" + app);
  let executablePath = chromiumPath();
  if (cores !== null) {
    // The browser started through taskset, which its processes inherit.
    const held = path.join(profile, "held-chromium");
    writeFileSync(held, `#!/bin/sh\nexec taskset -c ${cores} ${executablePath} "$@"\n`, { mode: 0o755 });
    executablePath = held;
  }
  const x = headed ? await startXvfb() : null;
  const browser = await puppeteer.launch({
    executablePath, headless: !headed, args, userDataDir: profile,
    ...(headed ? { defaultViewport: null, env: { ...process.env, DISPLAY: x.display } } : {}),
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      x?.stop();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The form shows before the program comes; the program has it once its
// main routine has run.
export const programThere = (page) => page.waitForFunction(() => window.Module?.calledRun === true, { timeout: 10000 });

// A page of the site, its console and its errors kept.
export async function open(browser, url, { ratio = 1, context = null } = {}) {
  const page = await (context ?? browser).newPage();
  await page.setViewport({ width: 900, height: 640, deviceScaleFactor: ratio });
  page.problems = [];
  page.on("console", (message) => { if (message.type() === "error") page.problems.push(message.text()); });
  page.on("pageerror", (error) => page.problems.push(String(error)));
  page.on("dialog", (dialog) => { page.problems.push("a " + dialog.type() + " appeared"); dialog.dismiss(); });
  await page.goto(url, { waitUntil: "load" });
  await programThere(page).catch(() => {});
  return page;
}

export async function formOrigin(page) {
  return page.$eval(".form", (form) => { const r = form.getBoundingClientRect(); return [r.x, r.y]; });
}

export async function click(page, rect, dx = null, dy = null) {
  const [x0, y0] = await formOrigin(page);
  const [x, y, w, h] = rect;
  await page.mouse.click(x0 + x + (dx ?? w / 2), y0 + y + (dy ?? h / 2));
}

export async function spin(page, delta) {
  for (let i = 0; i < Math.abs(delta); i++) await click(page, UPDOWN1, 7, delta > 0 ? 5 : 16);
}

export const countText = (page) => page.$eval("input", (input) => input.value);
export const fieldEnabled = (page) => page.$eval("input", (input) => !input.disabled);

export async function replaceCount(page, text) {
  await page.$eval("input", (input) => { input.focus(); input.select(); });
  await page.keyboard.press("Backspace");
  if (text) await page.keyboard.type(text);
}

// The canvas's device pixels, row by row, as [r, g, b].
export async function canvasPixels(page) {
  const { width, height, data } = await page.$eval("canvas", (canvas) => {
    const image = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
    return { width: image.width, height: image.height, data: Array.from(image.data) };
  });
  return { width, height, at: (x, y) => data.slice(4 * (y * width + x), 4 * (y * width + x) + 3), data };
}

export function blackPoints(pixels) {
  const points = new Set();
  for (let i = 0; i < pixels.data.length; i += 4)
    if (pixels.data[i] === 0 && pixels.data[i + 1] === 0 && pixels.data[i + 2] === 0)
      points.add(`${(i / 4) % pixels.width},${Math.floor(i / 4 / pixels.width)}`);
  return points;
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export async function errorBox(page) {
  return page.$eval("#error-box", (box) => ({
    open: box.open,
    title: document.getElementById("error-title").textContent,
    text: document.getElementById("error-text").textContent,
    focused: document.activeElement?.id ?? "",
  }));
}
