#pragma once
// Finding clips by path for the automation driver.
//
// A path is instance names separated by '/'. The first name may stand at
// any depth but must name exactly one visible clip in the whole tree
// (visible itself and all its ancestors); later names are children of the
// clip before, visible or not. Candidates are listed breadth-first.

#include <string>
#include <vector>

namespace vm {
class Clip;
}

namespace vm::app {

enum class PathMatch { Found, NotFound, Ambiguous };

struct PathResult {
  PathMatch match = PathMatch::NotFound;
  const Clip* clip = nullptr;  // set when Found
  std::string message;   // when not Found: what failed, naming the candidates
};

// `roots`: the stage root first, then any layers drawn above it.
PathResult resolve_path(const std::vector<const Clip*>& roots, const std::string& path);

// True when some clip anywhere in the trees, hidden or not, matches the path.
bool path_exists(const std::vector<const Clip*>& roots, const std::string& path);

// Where a clip stands: instance names from below its root down to it, an
// unnamed clip shown by its symbol in brackets ("room/[Door]/hitMc").
std::string describe_clip(const Clip& clip);

}  // namespace vm::app
