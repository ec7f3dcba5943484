#include "tests/shared/game_pack.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "platform/art_loader.hpp"

namespace vm::test {

const art::Pack& game_pack() {
  static const art::Pack pack = [] {
    art::LoadResult r = art::load_pack(std::string(VELLMOOR_ASSET_DIR) + "/game");
    if (!r.ok()) {
      ADD_FAILURE() << "the game's pack does not load:\n" << joined(r.errors);
      std::abort();
    }
    return *r.pack;
  }();
  return pack;
}

const art::Placement* placement(const art::Symbol& symbol, const std::string& name) {
  for (const art::Placement& p : symbol.children)
    if (p.name == name) return &p;
  return nullptr;
}

const art::Symbol* symbol_at(const art::Pack& pack, const std::string& path) {
  std::stringstream steps(path);
  std::string step;
  std::getline(steps, step, '/');
  const art::Symbol* s = pack.find(step);
  while (s && std::getline(steps, step, '/')) {
    const art::Placement* p = placement(*s, step);
    s = p ? pack.find(p->symbol) : nullptr;
  }
  return s;
}

Point placed_at(const art::Placement& p) { return {p.keys.front().x, p.keys.front().y}; }

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += "  " + l + "\n";
  return out;
}

bool inside(const Rect& outer, const Rect& r) {
  return r.x >= outer.x && r.y >= outer.y && r.right() <= outer.right() && r.y + r.h <= outer.y + outer.h;
}

std::string describe(const Rect& r) {
  return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
         std::to_string(static_cast<int>(r.w)) + " x " + std::to_string(static_cast<int>(r.h)) + ")";
}

}  // namespace vm::test
