// The signals carried into FLTK's loop through a pipe: a handler may do
// nothing but write to it, and the loop reads it as any descriptor.
#include "termination_signal.h"

#include <FL/Fl.H>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int pipe_ends[2] = {-1, -1};
std::function<void()> requested;

void Caught(int) {
  const char byte = 0;
  [[maybe_unused]] const ssize_t written = write(pipe_ends[1], &byte, 1);
}

void Readable(int fd, void*) {
  char bytes[16];
  while (read(fd, bytes, sizeof bytes) > 0) {
  }
  if (requested) requested();
}

}  // namespace

void EndOnTerminationSignals(std::function<void()> end_requested) {
  requested = std::move(end_requested);
  if (pipe_ends[0] >= 0) return;
  if (pipe2(pipe_ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
  Fl::add_fd(pipe_ends[0], FL_READ, Readable);
  struct sigaction action {};
  action.sa_handler = Caught;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  // A signal ignored when the program was started stays ignored, as the
  // one who started it meant (a job in the background, nohup, a test
  // runner that keeps SIGINT from its children).
  for (const int signal : {SIGTERM, SIGINT}) {
    struct sigaction before {};
    if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN) sigaction(signal, &action, nullptr);
  }
}
