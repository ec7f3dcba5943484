/*
 * Builds a Symbol from its JSON object. The frame count is read first because labels, stops and
 * item spans are checked against it; a search for clashing instance names comes last, when all
 * children are known. Items form one list in drawing order, each pointing by index into the
 * separate shape or child vector. A faulty entry is reported to the scope and the rest is still
 * read. The caller passes in the FileCheck, so symbols read with the same one share its remembered
 * lookups.
 */
#include "platform/art_symbol_reader.hpp"

#include <algorithm>
#include <filesystem>

#include "platform/art_item_readers.hpp"
#include "platform/file_layer.hpp"

namespace vm::art::detail {

bool FileCheck::exists(const std::string& relative) {
  auto it = known_.find(relative);
  if (it != known_.end()) return it->second;
  const bool ok = can_open_data_file(full_path(relative));
  // Misses are remembered as well as hits, so a file added later is not noticed by the same
  // FileCheck.
  known_.emplace(relative, ok);
  return ok;
}

std::string FileCheck::full_path(const std::string& relative) const {
  // Works on the text alone: "a/./b" becomes "a/b" without touching the disk or resolving
  // symlinks.
  return (std::filesystem::path(folder_) / relative).lexically_normal().string();
}

namespace {

// The result is at least 1 whatever the input, so the range 1..frames used by the later checks is
// never empty.
int read_frame_count(const Fields& f) {
  auto frames = f.integer("frames");
  if (!frames) return 1;
  if (*frames < 1) {
    f.scope().error("\"frames\" must be at least 1 (it is " + std::to_string(*frames) + ")");
    return 1;
  }
  return *frames;
}

bool frame_in_range(const Scope& scope, const std::string& what, int frame, int frames) {
  if (frame >= 1 && frame <= frames) return true;
  scope.error(what + " is on frame " + std::to_string(frame) + ", outside the symbol's frames 1.." +
              std::to_string(frames));
  return false;
}

void add_label(const Scope& scope, Symbol& s, const std::string& label, int frame) {
  if (label.empty()) {
    scope.error("a label has an empty name");
    return;
  }
  if (!frame_in_range(scope, "label " + in_quotes(label), frame, s.frames)) return;
  // Labels are keyed by frame, and emplace keeps the earlier one: "a" and "b" both on frame 5
  // leave "a" in place, which is the name found in it->second.
  auto [it, fresh] = s.labels.emplace(frame, label);
  if (!fresh)
    scope.error("labels " + in_quotes(it->second) + " and " + in_quotes(label) + " are both on frame " +
                std::to_string(frame) + " (a frame carries one label)");
}

// Label names are object keys, so a name given twice is caught by the parse.
void read_labels(const Fields& f, Symbol& s) {
  const Json* labels = f.object("labels");
  if (!labels) return;
  for (const auto& [label, value] : labels->items()) {
    std::string why;
    auto frame = as_integer(value, &why);
    if (!frame)
      f.scope().error("label " + in_quotes(label) + " " + why);
    else
      add_label(f.scope(), s, label, *frame);
  }
}

void read_stops(const Fields& f, Symbol& s) {
  const Json* stops = f.array("stops");
  if (!stops) return;
  for (std::size_t i = 0; i < stops->size(); ++i) {
    std::string why;
    auto frame = as_integer((*stops)[i], &why);
    const std::string what = "stops[" + std::to_string(i) + "]";
    // A stop given twice is dropped without a message: [4, 4] stores a single 4. The stops stay in
    // the order in which the file lists them.
    if (!frame)
      f.scope().error(what + " " + why);
    else if (frame_in_range(f.scope(), what, *frame, s.frames) && !s.stops_at(*frame))
      s.stops.push_back(*frame);
  }
}

void read_item(const Json& j, std::size_t index, const Scope& symbol_scope, Symbol& s, FileCheck& files) {
  // The place is worked out before the type check, so that even an item which is no object is
  // reported with its index.
  std::string where = "items[" + std::to_string(index) + "]";
  const std::string label = item_label_from_json(j);
  if (!label.empty()) where += " (" + label + ")";
  const Scope scope = symbol_scope.sub(where);
  if (!j.is_object()) {
    scope.error("must be an object, not " + json_type_phrase(j));
    return;
  }
  const Fields f(j, scope);
  const bool is_shape = f.has("shape"), is_child = f.has("clip");
  // Equal flags mean both keys or neither, so one test catches both mistakes and is_shape then
  // tells which it was.
  if (is_shape == is_child) {
    scope.error(is_shape ? "has both \"shape\" and \"clip\"; an item is one or the other"
                         : "needs \"shape\" (a drawn shape) or \"clip\" (a child symbol)");
    return;
  }
  if (is_child) {
    // The index is taken before the push below, while size() is still the position the new child
    // will get. Swapping the two lines would make it one too high.
    s.items.push_back({Item::Kind::Child, s.children.size()});
    s.children.push_back(read_child(f, s.frames));
    return;
  }
  auto kind = f.string("shape");
  // Leaving before either push keeps items and shapes in step: no item may point at a shape that
  // was not added.
  if (!kind) return;
  s.items.push_back({Item::Kind::Shape, s.shapes.size()});
  s.shapes.push_back(read_shape(f, *kind, s.frames, files));
}

void read_items(const Fields& f, Symbol& s, FileCheck& files) {
  const Json* items = f.array("items");
  if (!items) return;
  s.shapes.reserve(items->size());
  for (std::size_t i = 0; i < items->size(); ++i) read_item((*items)[i], i, f.scope(), s, files);
}

// Turns a position among the children into one among all items: with the items shape, child,
// shape, child, child 1 is item 3.
std::size_t item_of_child(const Symbol& s, std::size_t child) {
  for (std::size_t i = 0; i < s.items.size(); ++i)
    if (s.items[i].kind == Item::Kind::Child && s.items[i].index == child) return i;
  return 0;
}

// The game finds a child by its instance name, so two children of one name
// shown at the same time would make the lookup pick one at random.
void check_instance_names(const Scope& scope, const Symbol& s) {
  std::map<std::string, std::vector<std::size_t>> by_name;  // ordered: messages come out the same every run
  // Children without a name cannot be looked up by one, so they may overlap freely.
  for (std::size_t i = 0; i < s.children.size(); ++i)
    if (!s.children[i].name.empty()) by_name[s.children[i].name].push_back(i);
  for (const auto& [name, list] : by_name) {
    for (std::size_t a = 0; a < list.size(); ++a) {
      for (std::size_t b = a + 1; b < list.size(); ++b) {
        const Placement& pa = s.children[list[a]];
        const Placement& pb = s.children[list[b]];
        // The shared frames run from the later start to the earlier end: 1..10 and 8..20 share
        // 8..10. For 1..5 and 6..9 this gives 6..5, which is empty, so a name may be used again
        // once the first child has gone.
        const int from = std::max(pa.first_frame, pb.first_frame);
        const int to = std::min(pa.last_frame, pb.last_frame);
        if (from > to) continue;
        scope.error("instance name " + in_quotes(name) + " is used by items[" +
                    std::to_string(item_of_child(s, list[a])) + "] and items[" +
                    std::to_string(item_of_child(s, list[b])) + "] on the same frames " +
                    std::to_string(from) + ".." + std::to_string(to));
      }
    }
  }
}

}  // namespace

Symbol read_symbol(const std::string& name, const Json& json, const Scope& scope, FileCheck& files) {
  Symbol s;
  s.name = name;
  if (!json.is_object()) {
    scope.error("must be an object, not " + json_type_phrase(json));
    return s;
  }
  const Fields f(json, scope);
  f.allow_only({"frames", "labels", "stops", "items"});
  // Must come before the readers below, which compare their frames with s.frames.
  s.frames = read_frame_count(f);
  read_labels(f, s);
  read_stops(f, s);
  read_items(f, s, files);
  check_instance_names(scope, s);
  return s;
}

std::string describe_item(const Symbol& symbol, std::size_t item_index) {
  std::string out = "items[" + std::to_string(item_index) + "]";
  // An index past the end still gives the bare "items[n]", as a shape does, so this can be called
  // while reporting a bad index.
  if (item_index >= symbol.items.size()) return out;
  const Item& item = symbol.items[item_index];
  if (item.kind == Item::Kind::Child) {
    const Placement& p = symbol.children[item.index];
    out += " (clip " + in_quotes(p.symbol);
    if (!p.name.empty()) out += " as " + in_quotes(p.name);
    return out + ")";
  }
  return out;
}

}  // namespace vm::art::detail
