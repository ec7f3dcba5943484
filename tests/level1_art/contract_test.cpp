// The default pack carries everything Level 1's logic drives, and the
// contract notices when a piece of it goes missing.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "level1_art_support.hpp"
#include "levels/level1/art_contract.hpp"
#include "platform/art_loader.hpp"
#include "shell/art_contract.hpp"

namespace vm::level1_art_test {
namespace {

// Holds the default pack against the level's contract and the shell's; check_contract returns one
// message per problem, so an empty list is a pass. The level's contract is then searched for the
// zones and items it must name. Last, each entry in a table of small damages is applied to its own
// copy of the pack, and some message has to name the damaged piece.
TEST(Level1ArtContract, TheGamePackMeetsIt) {
  const std::vector<std::string> missing = art::check_contract(game_pack(), levels::level1_art_contract());
  EXPECT_TRUE(missing.empty()) << joined(missing);
}

TEST(Level1ArtContract, TheShellStillFindsItsParts) {
  const std::vector<std::string> missing = art::check_contract(game_pack(), shell::shell_art_contract());
  EXPECT_TRUE(missing.empty()) << joined(missing);
}

// A zone left out of the contract could go missing from the pack unnoticed. Zone 4, for one, needs
// both a path ending in /m4 and one ending in /m4/m4_1.
TEST(Level1ArtContract, CoversEveryZoneAndItem) {
  const art::Contract c = levels::level1_art_contract();
  auto required = [&](const std::string& path) {
    for (const auto& r : c.requirements)
      if (r.symbol_path == path) return true;
    return false;
  };
  for (int n = 1; n <= 25; ++n) {
    const std::string m = "m" + std::to_string(n);
    const std::string zoom = std::string(levels::kLevel1ClipPath) + "/Clip" + std::to_string(room_of(n)) + "/" + m;
    EXPECT_TRUE(required(zoom)) << zoom;
    EXPECT_TRUE(required(zoom + "/" + m + "_1")) << zoom;
  }
  // Stays false when no requirement has the panel's path. Items count from md1 and slots from nn0,
  // so twenty of them end at md20 and nn19, each listed exactly once.
  bool all_items = false;
  for (const auto& r : c.requirements)
    if (r.symbol_path == std::string(levels::kLevel1ClipPath) + "/PAN_MC/CONT_MC")
      all_items = std::count(r.children.begin(), r.children.end(), "md20") == 1 &&
                  std::count(r.children.begin(), r.children.end(), "nn19") == 1;
  EXPECT_TRUE(all_items);
}

struct Breakage {
  const char* what;
  std::function<void(art::Pack&)> damage;
  std::vector<std::string> reported;  // fragments of one message
};

// Gives the pack's own symbol, not a copy, so a change shows wherever that symbol is placed.
art::Symbol& symbol_of(art::Pack& pack, const std::string& path) {
  return pack.symbols.at(symbol_at(pack, path)->name);
}

void drop_label(art::Symbol& s, const std::string& label) { s.labels.erase(s.frame_of(label)); }

void rename_child(art::Symbol& s, const std::string& from, const std::string& to) {
  for (auto& p : s.children)
    if (p.name == from) p.name = to;
}

const std::vector<Breakage>& breakages() {
  // The damage finds its clip from the symbol Level1Clip down, while the messages give the path
  // from MainGameMc1.
  static const std::vector<Breakage> cases = {
      {"an animation label of an inner clip",
       [](art::Pack& p) { drop_label(symbol_of(p, "Level1Clip/Clip1/m1/m1_1"), "a2"); },
       {"MainGameMc1/Clip1/m1/m1_1", "\"a2\""}},
      {"a pick-up",
       [](art::Pack& p) { rename_child(symbol_of(p, "Level1Clip/Clip4/m23/m23_1"), "obj20_0", "obj20"); },
       {"MainGameMc1/Clip4/m23/m23_1", "obj20_0"}},
      {"a dial of the dice lock",
       [](art::Pack& p) { rename_child(symbol_of(p, "Level1Clip/Clip1/m2/m2_1"), "c3", "c03"); },
       {"MainGameMc1/Clip1/m2/m2_1", "c3"}},
      {"the exit door",
       [](art::Pack& p) { rename_child(symbol_of(p, "Level1Clip/Clip1/m7/m7_2"), "door", "gate"); },
       {"MainGameMc1/Clip1/m7/m7_2", "door"}},
      {"the score text",
       [](art::Pack& p) {
         for (auto& s : symbol_of(p, "Level1Clip").shapes)
           if (s.name == "Scoretxt") s.name = "score";
       },
       {"MainGameMc1", "Scoretxt"}},
      {"a frame of the drag proxy",
       [](art::Pack& p) { symbol_of(p, "Level1Clip/called").frames = 19; },
       {"MainGameMc1/called", "20"}},
      {"the examine window's empty frame",
       [](art::Pack& p) { drop_label(symbol_of(p, "Level1Clip/IN_WIN_PAN"), "empty"); },
       {"MainGameMc1/IN_WIN_PAN", "\"empty\""}},
  };
  return cases;
}

TEST(Level1ArtContract, ReportsEachMissingPieceByItsPath) {
  for (const Breakage& b : breakages()) {
    // A fresh copy for each case keeps one damage from leaking into the next.
    art::Pack pack = game_pack();
    b.damage(pack);
    const std::vector<std::string> missing = art::check_contract(pack, levels::level1_art_contract());
    bool found = false;
    for (const std::string& m : missing) {
      // One message must hold every fragment; the path in one and the label in another do not
      // count.
      bool all = true;
      for (const std::string& f : b.reported) all = all && m.find(f) != std::string::npos;
      found = found || all;
    }
    EXPECT_TRUE(found) << b.what << ":\n" << joined(missing);
  }
}

}  // namespace
}  // namespace vm::level1_art_test
