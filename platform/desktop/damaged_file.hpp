#pragma once
// Keeping a file that could not be read, so that a player's save is never
// thrown away just because this version failed to make sense of it.

#include <string>

#include "platform/desktop/durable_file.hpp"
#include "platform/services/utc_stamp.hpp"

namespace vm {

struct MovedAside {
  bool ok = false;
  std::string path;   // where the file now is
  std::string error;  // why it could not be moved
};

// Renames `path` to "<path>.damaged-<stamp>", or "<path>.damaged-<stamp>-2"
// and so on when that name is taken: an earlier damaged copy is never
// replaced.
MovedAside move_aside(const std::string& path, const std::string& stamp,
                      const FileFaultHook& faults = {});

}  // namespace vm
