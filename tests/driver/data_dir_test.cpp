// Where the game looks for its data when no --art is given, and in what order.

#include "app/data_dir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace vm::app {
namespace {
namespace fs = std::filesystem;

TEST(DataDir, PlacesAreTriedInOrderAndEachOnlyOnce) {
  DataPlaces p{"/opt/vm/games", "../share/games/vellmoor", "/usr/share/games/vellmoor", "/src/vellmoor/assets"};
  std::vector<DataCandidate> c = data_candidates(p);
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0].folder, "/opt/vm/games/assets");
  EXPECT_EQ(c[0].how, "beside the program");
  EXPECT_EQ(c[1].folder, "/opt/vm/share/games/vellmoor");
  EXPECT_EQ(c[1].how, "in the install the program belongs to");
  EXPECT_EQ(c[2].folder, "/usr/share/games/vellmoor");
  EXPECT_EQ(c[3].folder, "/src/vellmoor/assets");

  // Installed where it was built for, the install tree and the installed folder are one.
  p.program_dir = "/usr/games";
  c = data_candidates(p);
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[1].folder, "/usr/share/games/vellmoor");
  EXPECT_EQ(c[1].how, "in the install the program belongs to");

  // A platform that cannot name the program's folder starts at the installed one.
  p.program_dir.clear();
  c = data_candidates(p);
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].folder, "/usr/share/games/vellmoor");
}

class DataTree : public ::testing::Test {
 protected:
  DataTree() : root(fs::temp_directory_path() / ("vellmoor-data-" + std::to_string(::getpid()))) {
    fs::remove_all(root);
    places = {(root / "bin").string(), "../share/vm", (root / "installed").string(), (root / "source").string()};
  }
  ~DataTree() override { fs::remove_all(root); }
  void pack_in(const std::string& folder) {
    fs::create_directories(root / folder / "game");
    std::ofstream(root / folder / "game/pack.json") << "{}";
  }
  std::string pack_folder(const std::string& folder) const { return (root / folder / "game").string(); }

  fs::path root;
  DataPlaces places;
};

TEST_F(DataTree, TheFirstPlaceHoldingThePackWins) {
  pack_in("installed");
  pack_in("source");
  PackChoice c = choose_pack("", "game", places);
  EXPECT_TRUE(c.found);
  EXPECT_EQ(c.folder, pack_folder("installed"));
  EXPECT_EQ(c.how, "in the installed data folder");

  pack_in("share/vm");
  c = choose_pack("", "game", places);
  EXPECT_EQ(c.folder, pack_folder("share/vm"));
  pack_in("bin/assets");
  c = choose_pack("", "game", places);
  EXPECT_EQ(c.folder, pack_folder("bin/assets"));
  EXPECT_EQ(c.looked_in.size(), 1u);

  // Another pack is looked for by its own name.
  EXPECT_FALSE(choose_pack("", "demo", places).found);
}

TEST_F(DataTree, AGivenFolderWinsAndNothingFoundSaysWhereItLooked) {
  PackChoice given = choose_pack("/my/pack", "game", places);
  EXPECT_TRUE(given.found);
  EXPECT_EQ(given.folder, "/my/pack");
  EXPECT_EQ(given.how, "given with --art");

  // A folder named pack.json is no pack.
  fs::create_directories(root / "installed/game/pack.json");
  PackChoice none = choose_pack("", "game", places);
  EXPECT_FALSE(none.found);
  EXPECT_EQ(none.looked_in, (std::vector<std::string>{pack_folder("bin/assets"), pack_folder("share/vm"),
                                                       pack_folder("installed"), pack_folder("source")}));
}

}  // namespace
}  // namespace vm::app
