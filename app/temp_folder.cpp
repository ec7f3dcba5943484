/*
 * Makes a uniquely named folder and deletes it on destruction. An empty path_ marks a folder that
 * was never made, so nothing is removed then.
 */
#include "app/temp_folder.hpp"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace vm::app {

TempFolder::TempFolder(const std::string& prefix, std::string* error) {
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string pattern = (base / (prefix + "-XXXXXX")).string();
  // mkdtemp writes the chosen name over the X's, so it needs a writable, zero-ended buffer.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) {
    if (error) *error = "cannot make a temporary folder under " + base.string() + ": " + std::strerror(errno);
    return;
  }
  path_ = buf.data();
}

TempFolder::~TempFolder() {
  if (path_.empty()) return;
  // With an error code remove_all reports a failed removal without throwing from the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace vm::app
