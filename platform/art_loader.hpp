#pragma once
// Reading an art pack from its JSON files, and checking that a loaded pack
// carries what the game logic relies on (the art contract).
//
// The file format is described in docs/art-format.md. Loading never throws:
// every problem found becomes a message naming the file, the symbol, the
// item and what is wrong, and a pack is returned only when there is none.

#include <optional>
#include <string>
#include <vector>

#include "platform/art.hpp"

namespace vm::art {

struct LoadResult {
  std::optional<Pack> pack;         // set exactly when errors is empty
  std::vector<std::string> errors;  // in the order found; a few per file at most
  bool ok() const { return pack.has_value(); }
};

// Reads <folder>/pack.json and the files it includes.
LoadResult load_pack(const std::string& folder);

// Reads a pack whose main file's text is given; `file_label` names it in
// messages, and includes, images and sounds are looked up under `folder`.
LoadResult load_pack_from_string(const std::string& json_text, const std::string& file_label,
                                 const std::string& folder);

// One thing the game logic needs from the art.
struct Requirement {
  // A symbol name followed by instance names, separated by '/':
  // "Root", "Root/StartGameMc/MainGameMc1". Each step takes a child
  // placement of that instance name on any frame of the symbol before it.
  std::string symbol_path;
  std::vector<std::string> labels;       // frame labels the symbol must have
  std::vector<std::string> children;     // instance names placed in the symbol (any frame)
  int min_frames = 0;                    // the symbol has at least this many frames
  std::vector<std::string> text_fields;  // named text shapes of the symbol
};

struct Contract {
  std::vector<Requirement> requirements;
  std::vector<std::string> sounds;  // registered sound names
};

// Every unmet requirement, one message each, naming the path and what is
// missing; empty when the pack meets the contract.
std::vector<std::string> check_contract(const Pack& pack, const Contract& contract);

}  // namespace vm::art
