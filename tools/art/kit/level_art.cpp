/*
 * Keeps the level number that prefixes symbol names and the names already claimed.
 */
#include "level_art.hpp"

#include <set>

namespace vm::artgen {
namespace {

int g_level = 1;

}  // namespace

void begin_level(int number) { g_level = number; }
int current_level() { return g_level; }
std::string level_symbol(const std::string& name) { return "L" + std::to_string(g_level) + name; }
std::string level_clip_symbol() { return "Level" + std::to_string(g_level) + "Clip"; }

// Asking claims the name, so a caller that needs the answer twice must keep it.
bool first_use(const std::string& name) {
  static std::set<std::string> made;
  return made.insert(name).second;
}

}  // namespace vm::artgen
