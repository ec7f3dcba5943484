#pragma once
// Where the game finds its data (the art packs with their sounds) when no
// --art DIR is given. The places are tried in this order, and the first one
// that holds the pack wins:
//   1. beside the program: <program folder>/assets/<pack>;
//   2. the install tree the program sits in: <program folder>/<bin-to-data>/<pack>
//      (../share/games/vellmoor from /usr/games), so a moved install, a
//      scratch root or a Flatpak finds its own data;
//   3. the data folder the build installs to (/usr/share/games/vellmoor);
//   4. the source tree the program was built from, for a build folder in it.
// The program folder comes from SDL_GetBasePath().

#include <string>
#include <vector>

namespace vm::app {

struct DataPlaces {
  std::string program_dir;      // empty when the platform cannot tell
  std::string data_from_program;  // relative path from the program's folder to the install's data
  std::string installed;        // absolute data folder of an install
  std::string source;           // the source tree's assets folder
};

// The places of this program and build.
DataPlaces program_data_places();

struct DataCandidate {
  std::string folder;  // the data folder; the pack is <folder>/<pack>
  std::string how;     // "beside the program", ... for --help and messages
};

// The candidates in the order they are tried; places left empty are skipped.
std::vector<DataCandidate> data_candidates(const DataPlaces& places);

struct PackChoice {
  std::string folder;  // the pack's folder (holds pack.json)
  std::string how;     // how it was found; "given with --art" for a given folder
  bool found = false;  // false: no place holds the pack; folder is the last one tried
  std::vector<std::string> looked_in;  // every pack folder tried, in order
};

// `given` (from --art) wins when non-empty; otherwise the first candidate
// whose <folder>/<pack>/pack.json can be opened.
PackChoice choose_pack(const std::string& given, const std::string& pack, const DataPlaces& places);

}  // namespace vm::app
