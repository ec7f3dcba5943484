#pragma once
// Problems met while drawing (a missing image, an unreadable font). Each is
// reported once: a broken file would otherwise repeat its message every frame.

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vm::sdl {

class Warnings {
 public:
  // Records `message` unless one with the same `key` was recorded before.
  void once(const std::string& key, std::string message) {
    if (seen_.insert(key).second) pending_.push_back(std::move(message));
  }
  std::vector<std::string> take() { return std::exchange(pending_, {}); }

 private:
  std::set<std::string> seen_;
  std::vector<std::string> pending_;
};

}  // namespace vm::sdl
