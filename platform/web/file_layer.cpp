// The web build reads the game's files from Emscripten's file system, where
// the page has put the art pack before main() runs.
#include "platform/file_layer.hpp"

#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <string>

namespace vm {
namespace {

// unique_ptr calls this only for a non-null pointer, so a failed fopen never reaches fclose.
struct CloseFile {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

// The reason in why is written only on failure. A file of exactly max_bytes is still accepted.
std::optional<std::string> read_data_file(const std::string& path, std::string& why, std::size_t max_bytes) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    why = "file not found";
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    why = "not a regular file";
    return std::nullopt;
  }
  if (static_cast<std::size_t>(st.st_size) > max_bytes) {
    why = "larger than " + std::to_string(max_bytes) + " bytes";
    return std::nullopt;
  }
  std::unique_ptr<std::FILE, CloseFile> f(std::fopen(path.c_str(), "rb"));
  if (!f) {
    why = "cannot open";
    return std::nullopt;
  }
  std::string out;
  char chunk[16384];
  std::size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, f.get())) > 0) {
    out.append(chunk, n);
    // The size is checked again because the file may have grown since stat; at most one chunk
    // beyond the limit is ever held.
    if (out.size() > max_bytes) {
      why = "larger than " + std::to_string(max_bytes) + " bytes";
      return std::nullopt;
    }
  }
  // fread returns 0 both at the end of the file and on an error, and only ferror tells them apart.
  if (std::ferror(f.get())) {
    why = "read error";
    return std::nullopt;
  }
  return out;
}

// Checks neither the file type nor its size, so true does not promise that read_data_file will
// succeed.
bool can_open_data_file(const std::string& path) {
  std::unique_ptr<std::FILE, CloseFile> f(std::fopen(path.c_str(), "rb"));
  return f != nullptr;
}

}  // namespace vm
