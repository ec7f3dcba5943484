// With no folder given, saves go to the user's data folder, made on demand.
// Saves of earlier builds, one folder deeper, move up once and are never lost.

#include "platform/desktop/save_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/desktop/durable_file.hpp"
#include "services/log_capture.hpp"
#include "services/test_files.hpp"

namespace vm {
namespace {

// XDG_DATA_HOME pointed at a scratch folder for the test's lifetime.
class ScratchDataHome {
 public:
  ScratchDataHome() {
    const char* old = std::getenv("XDG_DATA_HOME");
    had_ = old != nullptr;
    if (old) old_ = old;
    ::setenv("XDG_DATA_HOME", home_.path().c_str(), 1);
  }
  ~ScratchDataHome() {
    if (had_)
      ::setenv("XDG_DATA_HOME", old_.c_str(), 1);
    else
      ::unsetenv("XDG_DATA_HOME");
  }
  ScratchDataHome(const ScratchDataHome&) = delete;
  ScratchDataHome& operator=(const ScratchDataHome&) = delete;
  std::string saves() const { return home_.path() + "/Vellmoor"; }
  std::string earlier() const { return home_.path() + "/Vellmoor/Vellmoor"; }

 private:
  test::TempDir home_;
  bool had_ = false;
  std::string old_;
};

TEST(SaveDir, IsTheGamesOwnFolderUnderTheUsersDataFolderAndIsCreated) {
  ScratchDataHome home;
  std::string error;
  const std::string dir = default_save_dir(&error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(dir, home.saves());  // ".../Vellmoor", not ".../Vellmoor/Vellmoor"
  EXPECT_TRUE(file_exists(dir));
  EXPECT_FALSE(file_exists(home.earlier()));
}

TEST(SaveDir, SavesOfAnEarlierBuildMoveUpOnceWithTheirContent) {
  ScratchDataHome home;
  std::filesystem::create_directories(home.earlier());
  test::write_bytes(home.earlier() + "/Vellmoor_01.json", "level one");
  test::write_bytes(home.earlier() + "/Vellmoor_02.json.damaged-20261201", "kept aside");
  test::Logged log;
  std::string error;
  ASSERT_EQ(default_save_dir(&error, log.fn()), home.saves()) << error;
  EXPECT_EQ(test::read_bytes(home.saves() + "/Vellmoor_01.json"), "level one");
  EXPECT_EQ(test::read_bytes(home.saves() + "/Vellmoor_02.json.damaged-20261201"), "kept aside");
  EXPECT_FALSE(file_exists(home.earlier()));
  EXPECT_TRUE(log.mentions("moved 2 saved-game file(s)")) << log.all();

  // Once moved, a later start finds nothing to move and says nothing.
  test::Logged again;
  ASSERT_EQ(default_save_dir(&error, again.fn()), home.saves());
  EXPECT_TRUE(again.lines.empty()) << again.all();
  EXPECT_EQ(test::entries_of(home.saves()),
            (std::vector<std::string>{"Vellmoor_01.json", "Vellmoor_02.json.damaged-20261201"}));
}

TEST(SaveDir, AFileThatCannotMoveStaysWhereItIsAndIsReported) {
  test::TempDir root;
  const std::string old_dir = root.file("new/Vellmoor"), new_dir = root.file("new");
  std::filesystem::create_directories(old_dir);
  test::write_bytes(old_dir + "/Vellmoor_01.json", "old one");
  test::write_bytes(old_dir + "/Vellmoor_02.json", "old two");
  test::write_bytes(old_dir + "/Vellmoor_03.json", "old three");
  test::write_bytes(new_dir + "/Vellmoor_01.json", "new one");  // written since: never replaced

  // The rename of level 2 fails as a full or read-only disk would make it.
  RenameFn rename = [](const std::string& from, const std::string& to) -> std::string {
    if (from.find("Vellmoor_02") != std::string::npos) return "No space left on device";
    std::error_code ec;
    if (std::filesystem::exists(to)) return "the new folder already holds a file of that name";
    std::filesystem::rename(from, to, ec);
    return ec ? ec.message() : "";
  };
  SaveMove m = move_earlier_saves(old_dir, new_dir, rename);
  EXPECT_EQ(m.moved, std::vector<std::string>{"Vellmoor_03.json"});
  ASSERT_EQ(m.kept.size(), 2u);
  EXPECT_NE(m.kept[0].find("Vellmoor_01.json: not moved to " + new_dir + ": the new folder already holds"),
            std::string::npos) << m.kept[0];
  EXPECT_NE(m.kept[1].find("No space left on device"), std::string::npos) << m.kept[1];
  EXPECT_EQ(test::read_bytes(new_dir + "/Vellmoor_01.json"), "new one");
  EXPECT_EQ(test::read_bytes(old_dir + "/Vellmoor_01.json"), "old one");
  EXPECT_EQ(test::read_bytes(old_dir + "/Vellmoor_02.json"), "old two");
  EXPECT_EQ(test::read_bytes(new_dir + "/Vellmoor_03.json"), "old three");

  // The real rename refuses to replace a save too.
  SaveMove again = move_earlier_saves(old_dir, new_dir);
  EXPECT_EQ(again.moved, std::vector<std::string>{"Vellmoor_02.json"});
  EXPECT_EQ(again.kept.size(), 1u);
  EXPECT_EQ(test::read_bytes(new_dir + "/Vellmoor_01.json"), "new one");
  EXPECT_EQ(test::read_bytes(old_dir + "/Vellmoor_01.json"), "old one");
}

}  // namespace
}  // namespace vm
