#include "puzzles/clip_names.hpp"

#include <charconv>

namespace vm::puzzles {

// Appended in place: GCC 12 at -O3 takes a prefix inserted in front of the
// number's string for overlapping copies (-Wrestrict).
std::string numbered(std::string_view prefix, int k) {
  std::string s(prefix);
  s += std::to_string(k);
  return s;
}

int number_after(std::string_view name, std::string_view prefix) {
  if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return 0;
  const std::string_view digits = name.substr(prefix.size());
  int value = 0;
  const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (err != std::errc{} || end != digits.data() + digits.size() || value < 1) return 0;
  return value;
}

ClipPtr numbered_child(const Clip& parent, std::string_view prefix, int k) {
  return parent.child(numbered(prefix, k));
}

}  // namespace vm::puzzles
