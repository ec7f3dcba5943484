/*
 * Resolves slash-separated clip paths in two stages: a breadth-first search of the trees for the
 * first name, then a step-by-step descent through child names. resolve_path starts from visible
 * clips and insists on exactly one, while path_exists tries each start, hidden ones included.
 * Failures carry a message that lists candidates or children, with clips described by their place
 * in the tree. Results point into the trees and own nothing.
 */
#include "app/clip_paths.hpp"

#include <deque>

#include "platform/clip.hpp"

namespace vm::app {
namespace {

// The result holds at least one name, so callers may read names[0]: an empty path gives one empty
// name, and "a//b" gives "a", "" and "b".
std::vector<std::string> split_path(const std::string& path) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (true) {
    std::size_t slash = path.find('/', start);
    names.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) return names;
    start = slash + 1;
  }
}

// Clips named `name`, breadth-first. With `visible_only`, the search does
// not enter hidden clips, so every hit is visible with all its ancestors.
std::vector<const Clip*> find_named(const std::vector<const Clip*>& roots, const std::string& name, bool visible_only) {
  std::vector<const Clip*> found;
  std::deque<const Clip*> queue;
  for (const Clip* r : roots)
    if (r && (!visible_only || r->visible())) queue.push_back(r);
  while (!queue.empty()) {
    const Clip* c = queue.front();
    queue.pop_front();
    // A match does not stop the descent, so a clip of the same name nested inside it is found too
    // and can make the path ambiguous.
    if (c->name() == name) found.push_back(c);
    for (const ClipPtr& child : c->children())
      if (!visible_only || child->visible()) queue.push_back(child.get());
  }
  return found;
}

std::string list_clips(const std::vector<const Clip*>& clips) {
  std::string out;
  for (const Clip* c : clips) out += (out.empty() ? "" : ", ") + describe_clip(*c);
  return out;
}

std::string list_children(const Clip& clip) {
  std::string out;
  for (const ClipPtr& child : clip.children())
    out += (out.empty() ? "" : ", ") + (child->name().empty() ? "[" + child->symbol().name + "]" : child->name());
  return out.empty() ? "it has no child clips" : "its children: " + out;
}

// Follows names[1..] down from `start`: the last clip reached and the index
// of the first name not found (names.size() when the whole path was found).
struct Walk {
  const Clip* reached;
  std::size_t missing;
};

// Index 0 is skipped because the caller has already matched it to start. For "room/door/knob" with
// no knob, the result is the door clip and 2.
Walk follow(const Clip* start, const std::vector<std::string>& names) {
  const Clip* c = start;
  for (std::size_t i = 1; i < names.size(); ++i) {
    ClipPtr next = c->child(names[i]);
    if (!next) return {c, i};
    // This raw pointer is used after next goes out of scope, so the tree must keep its own hold on
    // the child.
    c = next.get();
  }
  return {c, names.size()};
}

PathResult not_found_first(const std::vector<const Clip*>& roots, const std::string& name) {
  std::vector<const Clip*> hidden = find_named(roots, name, false);
  std::string msg = "no visible clip named '" + name + "'";
  if (!hidden.empty()) msg += "; hidden ones: " + list_clips(hidden);
  return {PathMatch::NotFound, nullptr, msg};
}

}  // namespace

PathResult resolve_path(const std::vector<const Clip*>& roots, const std::string& path) {
  const std::vector<std::string> names = split_path(path);
  std::vector<const Clip*> firsts = find_named(roots, names[0], true);
  if (firsts.empty()) return not_found_first(roots, names[0]);
  // Several starts are refused even if just one of them has the remaining names below it.
  if (firsts.size() > 1)
    return {PathMatch::Ambiguous, nullptr,
            "'" + names[0] + "' names " + std::to_string(firsts.size()) + " visible clips: " + list_clips(firsts)};
  const Walk walk = follow(firsts[0], names);
  if (walk.missing < names.size())
    return {PathMatch::NotFound, nullptr,
            describe_clip(*walk.reached) + " has no child '" + names[walk.missing] + "'; " +
                list_children(*walk.reached)};
  return {PathMatch::Found, walk.reached, {}};
}

bool path_exists(const std::vector<const Clip*>& roots, const std::string& path) {
  const std::vector<std::string> names = split_path(path);
  for (const Clip* first : find_named(roots, names[0], false)) {
    if (follow(first, names).missing == names.size()) return true;
  }
  return false;
}

std::string describe_clip(const Clip& clip) {
  std::vector<const Clip*> chain;
  // A root has no parent and is left out, so an empty chain means the clip is itself a root.
  for (const Clip* c = &clip; c && c->parent(); c = c->parent()) chain.push_back(c);
  if (chain.empty()) return "the root clip";
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Clip* c = *it;
    out += (out.empty() ? "" : "/") + (c->name().empty() ? "[" + c->symbol().name + "]" : c->name());
  }
  return out;
}

}  // namespace vm::app
