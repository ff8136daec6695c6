// Tells on stderr what a bench measures next, and about how long its part
// has left from the time its steps have taken so far (before the first,
// from a guess at one).
const duration = (seconds) => {
  const whole = Math.round(seconds);
  return whole >= 60 ? `${Math.floor(whole / 60)} min ${String(whole % 60).padStart(2, "0")} s` : `${whole} s`;
};

export function progress(part, steps, guessSeconds) {
  const started = performance.now();
  let done = 0;
  return (what) => {
    const each = done ? (performance.now() - started) / 1000 / done : guessSeconds;
    process.stderr.write(`  ${part}: ${what} (${done + 1} of ${steps}, about ${duration(each * (steps - done))} left)\n`);
    done++;
  };
}
