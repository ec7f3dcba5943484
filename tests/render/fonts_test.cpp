// Finding the fonts text is drawn with.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/sdl/fonts.hpp"
#include "render_support.hpp"

namespace vm::sdl {
namespace {
namespace fs = std::filesystem;

// Checks how a font path is chosen: a configured file first, then a search through folders, then
// the fonts installed on the machine. The first three tests build small folder trees out of files
// that hold no font data, so the lookup has to go by path and name alone. The last one depends on
// the system it runs on.
void touch(const fs::path& p) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << "not really a font";
}

TEST(Fonts, AConfiguredFileIsUsedOrReportedByName) {
  const std::string dir = render_test::scratch_dir("fonts_configured");
  touch(dir + "/Mine.ttf");
  std::string error;
  // The folder list is empty, so the configured path has to be enough on its own.
  EXPECT_EQ(find_font_in(dir + "/Mine.ttf", false, {}, &error), dir + "/Mine.ttf");
  EXPECT_TRUE(error.empty());

  struct Case {
    std::string path;
  };
  for (const Case& c : {Case{dir + "/Missing.ttf"}, Case{dir}}) {
    // Without this the second round could pass on the first round's message, because dir is the
    // start of dir/Missing.ttf.
    error.clear();
    EXPECT_EQ(find_font_in(c.path, false, {dir}, &error), "");
    EXPECT_NE(error.find(c.path), std::string::npos) << error;
  }
}

TEST(Fonts, SearchesFoldersAndPrefersTheRightWeight) {
  const std::string dir = render_test::scratch_dir("fonts_search");
  touch(dir + "/truetype/dejavu/DejaVuSans.ttf");
  std::string error;
  EXPECT_EQ(find_font_in("", false, {dir}, &error), dir + "/truetype/dejavu/DejaVuSans.ttf");
  // No bold face: bold text falls back to the regular one.
  EXPECT_EQ(find_font_in("", true, {dir}, &error), dir + "/truetype/dejavu/DejaVuSans.ttf");
  // The bold file appears between two searches with the same arguments, so a remembered first
  // answer would fail here.
  touch(dir + "/truetype/dejavu/DejaVuSans-Bold.ttf");
  EXPECT_EQ(find_font_in("", true, {dir}, &error), dir + "/truetype/dejavu/DejaVuSans-Bold.ttf");
  EXPECT_TRUE(error.empty()) << error;
}

TEST(Fonts, NothingFoundIsAnErrorThatSaysWhatToDo) {
  const std::string dir = render_test::scratch_dir("fonts_none");
  std::string error;
  // One folder exists but is empty and the other does not exist; both must end in an error
  // message, not an exception.
  EXPECT_EQ(find_font_in("", false, {dir, dir + "/absent"}, &error), "");
  EXPECT_NE(error.find("DejaVuSans.ttf"), std::string::npos) << error;
  EXPECT_NE(error.find(dir), std::string::npos) << error;
}

TEST(Fonts, TheSystemHasTheFontsTheGameNeeds) {
  std::string error;
  const std::string regular = find_font("", false, &error);
  EXPECT_FALSE(regular.empty()) << error;
  EXPECT_TRUE(fs::is_regular_file(regular));
  const std::string bold = find_font("", true, &error);
  EXPECT_FALSE(bold.empty()) << error;
  // The font package the game depends on (fonts-dejavu-core), in both weights.
  EXPECT_EQ(fs::path(regular).filename(), "DejaVuSans.ttf");
  EXPECT_EQ(fs::path(bold).filename(), "DejaVuSans-Bold.ttf");
}

}  // namespace
}  // namespace vm::sdl
