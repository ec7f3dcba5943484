/*
 * Compares a loaded pack with a contract of what the game expects and returns a message for each
 * mismatch found. A requirement's path is first resolved to the set of symbols it can lead to, and
 * each of those is then tested on its own. Both stages append to one shared list, so messages
 * follow the order of the requirements, with missing sounds at the end.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/art_loader.hpp"

namespace vm::art {
namespace {

std::string in_quotes(const std::string& s) { return "\"" + s + "\""; }

// Empty steps are kept: "a//b" gives "a", "" and "b", and an empty path gives one empty step. The
// result therefore has at least one element, which resolve relies on when it reads steps[0].
std::vector<std::string> split_path(const std::string& path) {
  std::vector<std::string> steps;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = path.find('/', start);
    steps.push_back(path.substr(start, end - start));
    if (end == std::string::npos) return steps;
    start = end + 1;
  }
}

// Symbols placed under `name` in `s`. One instance name can stand for
// different symbols on different frames; the game may meet any of them.
void add_children_named(const Pack& pack, const Symbol& s, const std::string& name,
                        std::vector<const Symbol*>& out) {
  for (const Placement& p : s.children) {
    if (p.name != name) continue;
    const Symbol* child = pack.find(p.symbol);
    if (child && std::find(out.begin(), out.end(), child) == out.end()) out.push_back(child);
  }
}

bool places_child(const Symbol& s, const std::string& name) {
  return std::any_of(s.children.begin(), s.children.end(),
                     [&](const Placement& p) { return p.name == name; });
}

bool has_text_field(const Symbol& s, const std::string& name) {
  return std::any_of(s.shapes.begin(), s.shapes.end(), [&](const Shape& sh) {
    return sh.kind == ShapeKind::Text && sh.name == name;
  });
}

// The symbols a path leads to, reporting the first step that leads nowhere
// from each symbol it passes through.
std::vector<const Symbol*> resolve(const Pack& pack, const std::string& path,
                                   std::vector<std::string>& out) {
  const auto steps = split_path(path);
  std::vector<const Symbol*> current;
  if (const Symbol* first = pack.find(steps[0])) current.push_back(first);
  else out.push_back(path + ": the pack has no symbol " + in_quotes(steps[0]));
  std::string walked = steps[0];
  for (std::size_t i = 1; i < steps.size() && !current.empty(); ++i) {
    std::vector<const Symbol*> next;
    for (const Symbol* s : current) {
      // Comparing sizes shows whether this symbol added anything. Adding nothing is not yet an
      // error: the child's symbol may have been added by an earlier parent, or be absent from the
      // pack, so places_child decides whether the name itself is missing.
      const std::size_t before = next.size();
      add_children_named(pack, *s, steps[i], next);
      if (next.size() == before && !places_child(*s, steps[i]))
        out.push_back(path + ": " + walked + " (symbol " + in_quotes(s->name) + ") has no child named " +
                      in_quotes(steps[i]));
    }
    // When no symbol is left the loop ends, so steps after a dead end give no further messages.
    current = std::move(next);
    walked += "/" + steps[i];
  }
  return current;
}

void check_symbol(const Requirement& r, const Symbol& s, std::vector<std::string>& out) {
  const std::string at = r.symbol_path + " (symbol " + in_quotes(s.name) + "): ";
  // Frames count from 1, so a result of 0 stands for a label that does not exist.
  for (const auto& label : r.labels)
    if (s.frame_of(label) == 0) out.push_back(at + "no frame label " + in_quotes(label));
  for (const auto& child : r.children)
    if (!places_child(s, child)) out.push_back(at + "no child named " + in_quotes(child));
  if (s.frames < r.min_frames)
    out.push_back(at + "has " + std::to_string(s.frames) + " frames, needs at least " +
                  std::to_string(r.min_frames));
  for (const auto& field : r.text_fields)
    if (!has_text_field(s, field)) out.push_back(at + "no text field named " + in_quotes(field));
}

}  // namespace

std::vector<std::string> check_contract(const Pack& pack, const Contract& contract) {
  std::vector<std::string> out;
  // A path that leads to two symbols has its requirement checked against both; the symbol name in
  // each message tells them apart.
  for (const Requirement& r : contract.requirements)
    for (const Symbol* s : resolve(pack, r.symbol_path, out)) check_symbol(r, *s, out);
  for (const auto& sound : contract.sounds)
    if (!pack.sounds.count(sound)) out.push_back("sound " + in_quotes(sound) + ": not registered in the pack");
  return out;
}

}  // namespace vm::art
