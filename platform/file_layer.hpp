#pragma once
// Reading the game's own files through SDL's file layer (SDL_RWFromFile), as
// images, sounds and fonts are read: on a phone the data sits inside the app
// package, where only SDL can open it.

#include <optional>
#include <string>

namespace vm {

// The whole content of a file, or nothing with the reason in `why`
// ("file not found", "not a regular file", "cannot open: ...", "read error").
std::optional<std::string> read_data_file(const std::string& path, std::string& why);

// True when the file can be opened for reading.
bool can_open_data_file(const std::string& path);

}  // namespace vm
