#pragma once
// Reading a whole file that someone else may have put in our way: a FIFO
// (which would block an open() for ever), a device such as /dev/zero (which
// never ends), a folder, or simply something far too large. Only a regular
// file is read, the open never blocks, and no more than a cap is taken.

#include <cstddef>
#include <string>

namespace vm {

enum class BoundedStatus { Missing, Read, Failed };

struct BoundedRead {
  BoundedStatus status = BoundedStatus::Missing;
  std::string bytes;
  std::string error;  // why it was refused: "is a FIFO, not a regular file", ...
};

// Reads `path` if it is a regular file (following symlinks) of at most
// `max_bytes` bytes. A file that is not there is Missing, not Failed.
BoundedRead read_bounded_file(const std::string& path, std::size_t max_bytes);

// "1 MB", "64 KB", "512 bytes": a cap in words, for messages.
std::string size_in_words(std::size_t bytes);

}  // namespace vm
