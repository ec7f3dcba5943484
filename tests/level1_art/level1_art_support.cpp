/*
 * Loads the art pack once and finds symbols in it by walking slash-separated paths, turning each
 * instance name into the symbol it places. Plain lookups return null for the caller to check,
 * while a pack that does not load or a missing inner symbol ends the whole test program.
 */
#include "level1_art_support.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "engine/level_content.hpp"
#include "levels/level1/level1_content.hpp"
#include "platform/art_loader.hpp"

namespace vm::level1_art_test {

const art::Pack& game_pack() {
  // Loaded on the first call and shared by later ones, so a test that alters art must work on a
  // copy.
  static const art::Pack pack = [] {
    art::LoadResult r = art::load_pack(std::string(VELLMOOR_ASSET_DIR) + "/game");
    if (!r.ok()) {
      ADD_FAILURE() << "the game's pack does not load:\n" << joined(r.errors);
      // A recorded failure does not stop the function, and there is no pack to return.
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
  // For "Level1Clip/Clip1", the first step is a symbol's name; "Clip1" is a placement's name,
  // whose symbol is then looked up.
  while (s && std::getline(steps, step, '/')) {
    const art::Placement* p = placement(*s, step);
    s = p ? pack.find(p->symbol) : nullptr;
  }
  return s;
}

int room_of(int zoom) { return engine::room_of(levels::level1_content(), zoom); }

const art::Symbol& inner_symbol(int zoom) {
  const std::string m = "m" + std::to_string(zoom);
  const std::string path = "Level1Clip/Clip" + std::to_string(room_of(zoom)) + "/" + m + "/" + m + "_1";
  const art::Symbol* s = symbol_at(game_pack(), path);
  if (!s) {
    ADD_FAILURE() << "no symbol at " << path;
    std::abort();
  }
  return *s;
}

Point placed_at(const art::Placement& p) { return {p.keys.front().x, p.keys.front().y}; }

void each_window_content_frame(Clip& level, const std::function<void(const std::string& where, Clip& content)>& fn) {
  ClipPtr window = level.child("IN_WIN_PAN");
  // A failed ASSERT returns from this helper only; the calling test runs on.
  ASSERT_TRUE(window);
  for (int k = 1; k <= 3; ++k) {
    window->goto_and_stop(k);
    ClipPtr content = window->child("in_" + std::to_string(k));
    ASSERT_TRUE(content);
    for (int f = 1; f <= content->total_frames(); ++f) {
      content->goto_and_stop(f);
      fn("IN_WIN_PAN/in_" + std::to_string(k) + " frame " + std::to_string(f), *content);
    }
  }
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += "  " + l + "\n";
  return out;
}

}  // namespace vm::level1_art_test
