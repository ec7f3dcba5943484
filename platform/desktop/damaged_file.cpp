#include "platform/desktop/damaged_file.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace vm {

namespace {

constexpr int kMaxCopiesPerStamp = 1000;

std::string candidate(const std::string& path, const std::string& stamp, int n) {
  std::string name = path + ".damaged-" + stamp;
  if (n > 1) name += "-" + std::to_string(n);
  return name;
}

// link() refuses an existing target, which rename() would silently replace;
// where the file system has no hard links, fall back to a check first.
bool move_no_replace(const std::string& from, const std::string& to) {
  if (::link(from.c_str(), to.c_str()) == 0) return ::unlink(from.c_str()) == 0;
  if (errno == EEXIST) return false;
  if (file_exists(to)) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

MovedAside move_aside(const std::string& path, const std::string& stamp,
                      const FileFaultHook& faults) {
  StepFault fault = faults ? faults(FileStep::MoveAside) : StepFault::None;
  if (fault != StepFault::None) return {false, {}, std::strerror(EIO)};
  for (int n = 1; n <= kMaxCopiesPerStamp; ++n) {
    std::string to = candidate(path, stamp, n);
    if (move_no_replace(path, to)) return {true, to, {}};
    if (errno != EEXIST) return {false, {}, std::strerror(errno)};
  }
  return {false, {}, "too many damaged copies with the stamp " + stamp};
}

}  // namespace vm
