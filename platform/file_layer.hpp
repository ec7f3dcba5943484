#pragma once
// Reading the game's own files through SDL's file layer (SDL_RWFromFile), as
// images, sounds and fonts are read: on a phone the data sits inside the app
// package, where only SDL can open it.

#include <cstddef>
#include <optional>
#include <string>

namespace vm {

// Larger than any file of the game's data could be.
inline constexpr std::size_t kMaxDataFileBytes = 64 * 1024 * 1024;

// The whole content of a file, or nothing with the reason in `why`
// ("file not found", "not a regular file", "cannot open: ...", "read error",
// "larger than ..."). Something that is no regular file (a FIFO would block
// the open, /dev/zero never ends) is refused before it is opened, and no
// more than `max_bytes` is read.
std::optional<std::string> read_data_file(const std::string& path, std::string& why,
                                          std::size_t max_bytes = kMaxDataFileBytes);

// True when the file can be opened for reading.
bool can_open_data_file(const std::string& path);

}  // namespace vm
