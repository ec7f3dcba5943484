// With no folder given, saves go to the user's data folder, made on demand.

#include "platform/desktop/save_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/desktop/durable_file.hpp"
#include "services/test_files.hpp"

namespace vm {
namespace {

TEST(SaveDir, LiesUnderTheUsersDataFolderAndIsCreated) {
  test::TempDir home;
  const char* old = std::getenv("XDG_DATA_HOME");
  std::string saved = old ? old : "";
  ::setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  std::string error;
  std::string dir = default_save_dir(&error);
  if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else ::unsetenv("XDG_DATA_HOME");

  EXPECT_EQ(error, "");
  EXPECT_EQ(dir.rfind(home.path() + "/", 0), 0u) << dir;
  EXPECT_NE(dir.back(), '/');
  EXPECT_TRUE(file_exists(dir));
}

}  // namespace
}  // namespace vm
