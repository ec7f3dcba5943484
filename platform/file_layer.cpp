#include "platform/file_layer.hpp"

#include <SDL_rwops.h>

#include <filesystem>
#include <memory>

namespace vm {
namespace {

struct CloseRw {
  void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using RwPtr = std::unique_ptr<SDL_RWops, CloseRw>;

// On a desktop the file system says better than SDL why a file did not open
// or is no file at all; inside a phone's package the name is not a path there.
std::optional<std::string> file_system_problem(const std::string& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return "file not found";
  if (!std::filesystem::is_regular_file(status)) return "not a regular file";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> read_data_file(const std::string& path, std::string& why) {
  RwPtr rw(SDL_RWFromFile(path.c_str(), "rb"));
  if (!rw) {
    why = file_system_problem(path).value_or(std::string("cannot open: ") + SDL_GetError());
    return std::nullopt;
  }
  // A folder opens as a file on Linux and only fails on reading.
  if (auto problem = file_system_problem(path); problem && *problem == "not a regular file") {
    why = *problem;
    return std::nullopt;
  }
  std::string text;
  char chunk[64 * 1024];
  for (;;) {
    const std::size_t n = SDL_RWread(rw.get(), chunk, 1, sizeof chunk);
    if (n == 0) break;
    text.append(chunk, n);
  }
  // SDL_RWread returns 0 both at the end and on an error; a size known up
  // front tells them apart.
  const Sint64 size = SDL_RWsize(rw.get());
  if (size >= 0 && static_cast<std::size_t>(size) != text.size()) {
    why = "read error";
    return std::nullopt;
  }
  return text;
}

bool can_open_data_file(const std::string& path) {
  RwPtr rw(SDL_RWFromFile(path.c_str(), "rb"));
  if (!rw) return false;
  const auto problem = file_system_problem(path);
  return !problem || *problem == "file not found";
}

}  // namespace vm
