// The CPU time of a browser's processes, from /proc: what the bench counts,
// and how it knows that the browser has done with the last visit.
import { readdirSync, readFileSync } from "node:fs";

const CLOCK_TICKS = 100;  // USER_HZ

// The CPU time of a process and all its descendants, in seconds.
export function cpuOfTree(pid) {
  const children = new Map();
  const times = new Map();
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      const parent = Number(fields[1]);
      times.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / CLOCK_TICKS);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(entry));
    } catch { /* gone meanwhile */ }
  }
  let total = 0;
  const walk = (p) => { total += times.get(p) ?? 0; for (const c of children.get(p) ?? []) walk(c); };
  walk(pid);
  return total;
}

// Once the browser has stayed idle for a quarter of a second (at most one
// clock tick of CPU in all its processes), or after 10 s: what a visit
// leaves running (a worker's install, a module compiled again in the
// background) is then done, as it is when a person comes back.
export async function settled(pid) {
  const quarter = 250, deadline = Date.now() + 10000;
  let before = cpuOfTree(pid);
  while (Date.now() < deadline) {
    await new Promise((resolve) => setTimeout(resolve, quarter));
    const now = cpuOfTree(pid);
    if (now - before <= 1 / CLOCK_TICKS) return;
    before = now;
  }
}
