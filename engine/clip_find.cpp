/*
 * Searches below a clip with a queue, so a shallower match wins over a deeper one, and converts
 * between numbers and clip names or labels.
 */
#include "engine/clip_find.hpp"

#include <charconv>
#include <deque>

#include "puzzles/clip_names.hpp"

namespace vm::engine {

ClipPtr find_below(const Clip& clip, std::string_view name) {
  std::deque<ClipPtr> todo;
  for (auto& c : clip.children()) todo.push_back(c);
  while (!todo.empty()) {
    ClipPtr c = todo.front();
    todo.pop_front();
    if (c->name() == name) return c;
    for (auto& k : c->children()) todo.push_back(k);
  }
  return nullptr;
}

std::string numbered_name(std::string_view prefix, int n) { return puzzles::numbered(prefix, n); }

int label_number(const std::string& label) {
  if (label.size() < 2 || label[0] != 'a') return 0;
  int k = 0;
  const char* end = label.data() + label.size();
  auto [p, ec] = std::from_chars(label.data() + 1, end, k);
  // The whole rest must be digits: "a12" gives 12, while "a3x", "a0", "a-4" and a number too big
  // for int give 0.
  return ec == std::errc() && p == end && k > 0 ? k : 0;
}

}  // namespace vm::engine
