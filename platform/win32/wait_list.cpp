// What the message loop waits for beside messages: every timer's handle.
#include "wait_list.h"

#include <algorithm>

namespace {

std::vector<WaitSource*>& Sources() {
  static std::vector<WaitSource*> sources;
  return sources;
}

}  // namespace

void AddWaitSource(WaitSource* source) { Sources().push_back(source); }

void RemoveWaitSource(WaitSource* source) {
  auto& sources = Sources();
  sources.erase(std::remove(sources.begin(), sources.end(), source), sources.end());
}

const std::vector<WaitSource*>& WaitSources() { return Sources(); }
