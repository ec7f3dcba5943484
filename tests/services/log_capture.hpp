#pragma once
// Collects what a service logs, for tests that check the messages.

#include <string>
#include <vector>

#include "platform/services/log.hpp"

namespace vm::test {

struct Logged {
  std::vector<std::string> lines;
  LogFn fn() {
    return [this](const std::string& l) { lines.push_back(l); };
  }
  std::string all() const {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
  }
  bool mentions(const std::string& text) const { return all().find(text) != std::string::npos; }
};

}  // namespace vm::test
