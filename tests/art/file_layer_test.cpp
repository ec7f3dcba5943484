// The art's files are read through SDL's file layer, whole, with a reason
// when they cannot be.

#include "platform/file_layer.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace vm {
namespace {
namespace fs = std::filesystem;

TEST(FileLayer, ReadsWholeFilesAndSaysWhyNot) {
  const fs::path dir = fs::temp_directory_path() / ("vellmoor-file-layer-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "folder");
  // Larger than one read, with bytes a text read would trip on.
  std::string bytes(200 * 1024 + 7, 'x');
  bytes[10] = '\0';
  bytes[70000] = '\x1a';
  bytes.back() = '\n';
  std::ofstream(dir / "big.json", std::ios::binary) << bytes;
  std::ofstream(dir / "empty.json", std::ios::binary).flush();

  std::string why;
  auto big = read_data_file((dir / "big.json").string(), why);
  ASSERT_TRUE(big) << why;
  EXPECT_EQ(*big, bytes);
  auto empty = read_data_file((dir / "empty.json").string(), why);
  ASSERT_TRUE(empty) << why;
  EXPECT_EQ(*empty, "");
  EXPECT_TRUE(can_open_data_file((dir / "big.json").string()));

  struct Case {
    std::string name, why;
  };
  for (const Case& c : {Case{"absent.json", "file not found"}, Case{"folder", "not a regular file"}}) {
    why.clear();
    EXPECT_FALSE(read_data_file((dir / c.name).string(), why)) << c.name;
    EXPECT_EQ(why, c.why) << c.name;
    EXPECT_FALSE(can_open_data_file((dir / c.name).string())) << c.name;
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vm
