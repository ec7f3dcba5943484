/*
 * Works out which folder holds an art pack. program_data_places gathers the raw locations,
 * data_candidates turns them into an ordered list without repeats, and choose_pack probes each for
 * pack.json, keeping a record of the folders it tried.
 */
#include "app/data_dir.hpp"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <filesystem>

#include "platform/file_layer.hpp"

namespace vm::app {
namespace {

// Normalising folds the dots without touching the disk: "/usr/games" with
// "../share/games/vellmoor" becomes "/usr/share/games/vellmoor", which data_candidates can then
// match against the installed folder by plain text comparison.
std::string joined(const std::string& folder, const std::string& rest) {
  return (std::filesystem::path(folder) / rest).lexically_normal().string();
}

std::string without_trailing_slash(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

}  // namespace

DataPlaces program_data_places() {
  DataPlaces p;
  if (char* base = SDL_GetBasePath()) {
    p.program_dir = without_trailing_slash(base);
    SDL_free(base);
  }
  p.data_from_program = VELLMOOR_DATA_FROM_BIN;
  p.installed = VELLMOOR_INSTALLED_DATA;
  p.source = VELLMOOR_ASSET_DIR;
  return p;
}

std::vector<DataCandidate> data_candidates(const DataPlaces& places) {
  std::vector<DataCandidate> out;
  auto add = [&out](const std::string& folder, const char* how) {
    if (folder.empty()) return;
    for (const DataCandidate& c : out)
      if (c.folder == folder) return;  // one place reached two ways is tried once
    out.push_back({folder, how});
  };
  if (!places.program_dir.empty()) {
    add(joined(places.program_dir, "assets"), "beside the program");
    if (!places.data_from_program.empty())
      add(joined(places.program_dir, places.data_from_program), "in the install the program belongs to");
  }
  add(places.installed, "in the installed data folder");
  add(places.source, "in the source tree");
  return out;
}

PackChoice choose_pack(const std::string& given, const std::string& pack, const DataPlaces& places) {
  PackChoice choice;
  // A given folder is accepted without looking for pack.json, so found is true here even if the
  // folder holds no pack.
  if (!given.empty()) {
    choice.folder = given;
    choice.how = "given with --art";
    choice.found = true;
    choice.looked_in = {given};
    return choice;
  }
  for (const DataCandidate& c : data_candidates(places)) {
    const std::string folder = joined(c.folder, pack);
    choice.looked_in.push_back(folder);
    // Set before the probe, so a failed search still reports the last place tried.
    choice.folder = folder;
    choice.how = c.how;
    if (can_open_data_file(joined(folder, "pack.json"))) {
      choice.found = true;
      return choice;
    }
  }
  return choice;
}

}  // namespace vm::app
