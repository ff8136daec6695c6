// Watches another process from outside and timestamps its ticks: every tick
// of the programs measured here ends in exactly one write to the X socket, so
// each change of the write-call count in /proc/PID/io is one tick. Under Wine
// a tick is a short burst of writes (to the X socket and to the wine server):
// with GAP-MS, a change within that time of the previous one is the same tick.
// Usage: tick_sampler PID SECONDS [GAP-MS]
// Prints: ticks, ticks per second, median, p99 and max interval in ms.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

double Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

long WriteCalls(int fd) {
  char buffer[512];
  const ssize_t length = pread(fd, buffer, sizeof buffer - 1, 0);
  if (length <= 0) return -1;
  buffer[length] = '\0';
  const char* field = std::strstr(buffer, "syscw:");
  return field ? std::strtol(field + 6, nullptr, 10) : -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s PID SECONDS [GAP-MS]\n", argv[0]);
    return 2;
  }
  char path[64];
  std::snprintf(path, sizeof path, "/proc/%s/io", argv[1]);
  const int fd = open(path, O_RDONLY);
  if (fd < 0) {
    std::perror(path);
    return 1;
  }
  const double duration = std::atof(argv[2]);
  const double gap = argc == 4 ? std::atof(argv[3]) / 1000 : 0;
  std::vector<double> ticks;
  long last = WriteCalls(fd);
  double last_change = 0;
  const double end = Now() + duration;
  const timespec pause{0, 20'000};  // 20 us between looks
  for (double now = Now(); now < end; now = Now()) {
    const long calls = WriteCalls(fd);
    if (calls < 0) break;
    if (calls != last) {
      if (ticks.empty() || now - last_change >= gap) ticks.push_back(now);
      last = calls;
      last_change = now;
    }
    nanosleep(&pause, nullptr);
  }
  std::vector<double> intervals;
  for (std::size_t i = 1; i < ticks.size(); ++i) intervals.push_back((ticks[i] - ticks[i - 1]) * 1000);
  std::sort(intervals.begin(), intervals.end());
  const auto at = [&](double q) { return intervals.empty() ? 0 : intervals[static_cast<std::size_t>(q * (intervals.size() - 1))]; };
  std::printf("%zu %.1f %.3f %.3f %.3f\n", ticks.size(), ticks.size() / duration, at(0.5), at(0.99),
              intervals.empty() ? 0 : intervals.back());
  return 0;
}
