/*
 * Loads an art pack by merging the symbols and sounds of a main JSON file and its includes into
 * one Pack, then checking how the symbols refer to each other. Reading carries on past most errors
 * so that one load can report many problems, and the pack is handed out only when no message was
 * collected. The link checks must wait until all files are read, because a symbol may place
 * another that is defined in a later file. Loading from a folder only fetches the text and then
 * follows the same path as loading from a string.
 */
#include "platform/art_loader.hpp"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <unordered_set>

#include "platform/art_fields.hpp"
#include "platform/art_json_text.hpp"
#include "platform/art_symbol_reader.hpp"

namespace vm::art {
namespace {

using detail::Fields;
using detail::FileCheck;
using detail::Json;
using detail::Messages;
using detail::in_quotes;
using detail::Scope;

constexpr int kFormat = 1;

// Holds the pack while it is built. Call read_main, then check_links, then take, which moves the
// pack out and so must come last.
class PackReader {
 public:
  PackReader(const std::string& folder, Messages& messages)
      : messages_(messages), files_(folder) {
    pack_.folder = folder;
  }

  void read_main(const std::string& text, const std::string& label);
  void check_links();
  Pack take() { return std::move(pack_); }

 private:
  // Adding at the end of a deque leaves references to its earlier elements valid, so the returned
  // label can be held by pointer while more files are read. A vector could move the strings when
  // it grows.
  const std::string& remember(std::string label) { return labels_.emplace_back(std::move(label)); }
  void read_header(const Fields& f);
  void read_stage(const Fields& f);
  void read_includes(const Fields& f);
  void read_include(const Scope& scope, const std::string& relative);
  void read_part(const Json& doc, const std::string& file, bool main);
  void read_sounds(const Fields& f);
  void read_sound(const Scope& scope, const std::string& name, const Json& value);
  void read_symbols(const Fields& f);
  void check_children(const Symbol& s);
  void check_cycles();
  void walk_from(const std::string& start, std::unordered_map<std::string, int>& state);
  void report_cycle(const std::vector<std::string>& path, const std::string& back_to);
  Scope symbol_scope(const std::string& symbol) const;

  Messages& messages_;
  FileCheck files_;
  Pack pack_;
  std::deque<std::string> labels_;  // file labels; scopes point into it
  // Null until read_main runs; check_links does nothing in that case.
  const std::string* main_file_ = nullptr;
  // Maps each symbol to the label in labels_ of the file that first defined it, so that link
  // errors found after reading still name the right file.
  std::unordered_map<std::string, const std::string*> symbol_file_;
  std::unordered_map<std::string, const std::string*> sound_file_;
};

void PackReader::read_main(const std::string& text, const std::string& label) {
  main_file_ = &remember(label);
  auto doc = detail::parse_art_json(text, *main_file_, messages_);
  if (!doc) return;
  read_part(*doc, *main_file_, true);
}

// Included files may not include others: "include" is not among their allowed keys, and
// read_includes runs for the main file only. Includes therefore cannot form a loop.
void PackReader::read_part(const Json& doc, const std::string& file, bool main) {
  const Scope scope(messages_, file);
  if (!doc.is_object()) {
    scope.error("must hold a JSON object, not " + detail::json_type_phrase(doc));
    return;
  }
  const Fields f(doc, scope);
  if (main) {
    f.allow_only({"format", "stage", "root", "include", "sounds", "symbols"});
    read_header(f);
  } else {
    // Only the main file says how the pack fits together.
    f.allow_only({"symbols", "sounds"});
  }
  // The main file's own sounds and symbols are stored before its includes are read, so in a name
  // clash the main file's entry stays and the include gets the error.
  read_sounds(f);
  read_symbols(f);
  if (main) read_includes(f);
}

void PackReader::read_header(const Fields& f) {
  // `format` is empty for a wrong type as well as for a missing key, hence the has() test: a wrong
  // type is reported by integer() alone. An unsupported format does not stop the reading, but its
  // message keeps the pack from being returned.
  auto format = f.integer("format");
  if (!f.has("format"))
    f.scope().error("missing \"format\" (this build reads format " + std::to_string(kFormat) + ")");
  else if (format && *format != kFormat)
    f.scope().error("format " + std::to_string(*format) + " is not supported (this build reads format " +
                    std::to_string(kFormat) + ")");
  read_stage(f);
  auto root = f.string("root");
  if (!f.has("root")) f.scope().error("missing \"root\" (the symbol of the root clip)");
  // A missing or mistyped root is stored as an empty string, which check_links passes over, so it
  // is not reported a second time as undefined.
  pack_.root = root.value_or("");
}

void PackReader::read_stage(const Fields& f) {
  const Json* stage = f.object("stage");
  if (!stage) return;
  const Fields sf(*stage, f.scope().sub("stage"));
  sf.allow_only({"width", "height"});
  // A side that is left out or refused keeps the value the Pack already had, and the range check
  // below covers the resulting pair.
  pack_.stage_width = sf.number_or("width", pack_.stage_width);
  pack_.stage_height = sf.number_or("height", pack_.stage_height);
  if (pack_.stage_width <= 0 || pack_.stage_height <= 0 || pack_.stage_width > detail::kMaxStageSide ||
      pack_.stage_height > detail::kMaxStageSide)
    sf.scope().error("width and height must be above 0 and at most " + detail::number_text(detail::kMaxStageSide) + " (they are " +
                     detail::number_text(pack_.stage_width) + " and " + detail::number_text(pack_.stage_height) + ")");
}

void PackReader::read_includes(const Fields& f) {
  const Json* includes = f.array("include");
  if (!includes) return;
  std::unordered_set<std::string> seen;
  for (std::size_t i = 0; i < includes->size(); ++i) {
    const Scope scope = f.scope().sub("include[" + std::to_string(i) + "]");
    const Json& entry = (*includes)[i];
    if (!entry.is_string()) {
      scope.error("must be a file name, not " + detail::json_type_phrase(entry));
      continue;
    }
    const std::string relative = entry.get<std::string>();
    if (!seen.insert(relative).second) {
      scope.error(in_quotes(relative) + " is included twice");
      continue;
    }
    read_include(scope, relative);
  }
}

// A failure here skips this include only; read_includes goes on with the next entry.
void PackReader::read_include(const Scope& scope, const std::string& relative) {
  if (auto why = detail::path_problem(relative)) {
    scope.error("include path " + in_quotes(relative) + " " + *why);
    return;
  }
  // The label must outlive this call, since symbol_file_ and sound_file_ keep pointers to it for
  // later messages.
  const std::string& file = remember(files_.full_path(relative));
  std::string why;
  auto text = detail::read_text_file(file, why);
  if (!text) {
    scope.error("included file " + in_quotes(relative) + ": " + why + " (looked for " + file + ")");
    return;
  }
  auto doc = detail::parse_art_json(*text, file, messages_);
  if (doc) read_part(*doc, file, false);
}

void PackReader::read_sounds(const Fields& f) {
  const Json* sounds = f.object("sounds");
  if (!sounds) return;
  const Scope scope = f.scope().sub("sounds");
  for (const auto& [name, value] : sounds->items()) read_sound(scope, name, value);
}

void PackReader::read_sound(const Scope& scope, const std::string& name, const Json& value) {
  const Scope s = scope.sub(in_quotes(name));
  if (!value.is_string()) {
    s.error("must be a file name, not " + detail::json_type_phrase(value));
    return;
  }
  const std::string relative = value.get<std::string>();
  // The path is judged before the disk is asked, so a path that leaves the pack folder is never
  // looked up.
  if (auto why = detail::path_problem(relative)) {
    s.error("sound path " + in_quotes(relative) + " " + *why);
    return;
  }
  if (!files_.exists(relative)) {
    s.error("sound file " + in_quotes(relative) + " not found (looked for " + files_.full_path(relative) + ")");
    return;
  }
  // The name is claimed only once its path has passed the checks, so a broken entry does not block
  // a good one in a later file. The stored pointer leads to the label in labels_, not into the
  // local scope.
  auto [it, fresh] = sound_file_.emplace(name, &s.file());
  if (!fresh) {
    s.error("sound " + in_quotes(name) + " is registered in both " + *it->second + " and " + s.file());
    return;
  }
  pack_.sounds.emplace(name, relative);
}

void PackReader::read_symbols(const Fields& f) {
  const Json* symbols = f.object("symbols");
  if (!symbols) return;
  for (const auto& [name, value] : symbols->items()) {
    const Scope scope = f.scope().sub("symbol " + in_quotes(name));
    // Contract paths are split at '/', so a symbol with a slash in its name could not be reached
    // by one.
    if (name.empty() || name.find('/') != std::string::npos) {
      scope.error("a symbol name must be non-empty and free of '/'");
      continue;
    }
    // The name is claimed before the symbol is read, so the first definition counts even if its
    // contents have errors.
    auto [it, fresh] = symbol_file_.emplace(name, &f.scope().file());
    if (!fresh) {
      scope.error("defined in both " + *it->second + " and " + f.scope().file());
      continue;
    }
    // Symbol::name must equal this map key, because walk_from marks symbols as done by that name
    // and symbol_scope uses it to find the file.
    pack_.symbols.emplace(name, detail::read_symbol(name, value, scope, files_));
  }
}

Scope PackReader::symbol_scope(const std::string& symbol) const {
  auto it = symbol_file_.find(symbol);
  const std::string& file = it != symbol_file_.end() ? *it->second : *main_file_;
  return Scope(messages_, file, "symbol " + in_quotes(symbol));
}

// Goes through items and not children because describe_item needs the position in the item list;
// for a child item, `index` then leads to its entry in `children`.
void PackReader::check_children(const Symbol& s) {
  for (std::size_t i = 0; i < s.items.size(); ++i) {
    if (s.items[i].kind != Item::Kind::Child) continue;
    const Placement& p = s.children[s.items[i].index];
    if (p.symbol.empty() || pack_.find(p.symbol)) continue;
    symbol_scope(s.name).sub(detail::describe_item(s, i)).error("unknown symbol " + in_quotes(p.symbol));
  }
}

void PackReader::report_cycle(const std::vector<std::string>& path, const std::string& back_to) {
  // `back_to` must be on the path. Names before it only lead to the loop and are cut: with path A,
  // B, C and back_to B the chain reads "B -> C -> B".
  const auto from = static_cast<std::size_t>(std::find(path.begin(), path.end(), back_to) - path.begin());
  const std::size_t length = path.size() - from;
  std::string chain;
  for (std::size_t i = from; i < path.size(); ++i) {
    // A long loop is shown by its ends; the names in between add nothing.
    const std::size_t k = i - from;
    // Up to 12 names are written in full. A loop of 13 shows the first five, "(3 more)" and the
    // last five.
    if (length > 12 && k == 5) chain += "(" + std::to_string(length - 10) + " more) -> ";
    if (length > 12 && k >= 5 && k < length - 5) continue;
    chain += path[i] + " -> ";
  }
  symbol_scope(back_to).error("contains itself (" + chain + back_to + "), so a clip of it could never be built");
}

// Depth-first walk from `start`, kept on an explicit stack: a damaged pack
// may chain symbols deeper than the call stack would allow.
void PackReader::walk_from(const std::string& start, std::unordered_map<std::string, int>& state) {
  // Open marks symbols on the current path, and Done those whose children have all been walked.
  // Fresh must be 0, since that is what the map gives a name it has not met.
  enum { Fresh = 0, Open = 1, Done = 2 };
  struct Step {
    const Symbol* symbol;
    std::size_t next_child;
  };
  std::vector<Step> stack{{&pack_.symbols.at(start), 0}};
  std::vector<std::string> path{start};
  state[start] = Open;
  while (!stack.empty()) {
    Step& top = stack.back();
    if (top.next_child == top.symbol->children.size()) {
      // The symbol leaves the path but stays marked in `state`, which is shared by all walks, so
      // no later walk goes through its children again.
      state[top.symbol->name] = Done;
      stack.pop_back();
      path.pop_back();
      continue;
    }
    // The index moves on before anything is pushed, because push_back may reallocate the stack and
    // leave `top` dangling. `p` refers into the pack and stays valid.
    const Placement& p = top.symbol->children[top.next_child++];
    const Symbol* child = pack_.find(p.symbol);
    // check_children has already reported a name that is not in the pack.
    if (!child) continue;
    int& st = state[p.symbol];
    // Meeting an Open symbol closes a loop. It is reported but not entered again, which is what
    // lets the walk end on a pack with cycles.
    if (st == Open) report_cycle(path, p.symbol);
    if (st != Fresh) continue;
    st = Open;
    stack.push_back({child, 0});
    path.push_back(p.symbol);
  }
}

void PackReader::check_cycles() {
  std::vector<std::string> names;
  names.reserve(pack_.symbols.size());
  for (const auto& [name, s] : pack_.symbols) names.push_back(name);
  // Sorting makes the result independent of the map's order: a loop between A and B that nothing
  // else leads into is reported as starting at A.
  std::sort(names.begin(), names.end());
  std::unordered_map<std::string, int> state;
  for (const auto& name : names)
    if (state[name] == 0) walk_from(name, state);
}

// Unknown symbols are reported before cycles, and the root is checked last. The collected pointers
// lead into pack_.symbols, so the checks must not add or remove symbols.
void PackReader::check_links() {
  if (!main_file_) return;
  std::vector<const Symbol*> symbols;
  for (const auto& [name, s] : pack_.symbols) symbols.push_back(&s);
  std::sort(symbols.begin(), symbols.end(), [](auto* a, auto* b) { return a->name < b->name; });
  for (const Symbol* s : symbols) check_children(*s);
  check_cycles();
  if (!pack_.root.empty() && !pack_.find(pack_.root))
    messages_.add(*main_file_, "root symbol " + in_quotes(pack_.root) + " is not defined");
}

LoadResult load_checked(const std::string& text, const std::string& label, const std::string& folder) {
  LoadResult result;
  // Messages writes directly into result.errors, so `result` has to exist before it and outlive
  // it.
  Messages messages(result.errors);
  PackReader reader(folder, messages);
  reader.read_main(text, label);
  reader.check_links();
  messages.finish();
  // Any message withholds the pack, including one about a duplicate key that did not stop the
  // parse.
  if (result.errors.empty()) result.pack = reader.take();
  return result;
}

}  // namespace

LoadResult load_pack_from_string(const std::string& json_text, const std::string& file_label,
                                 const std::string& folder) {
  try {
    return load_checked(json_text, file_label, folder);
  } catch (const std::exception& e) {
    // Nothing above is expected to throw; if something does (memory), the
    // caller still gets a message rather than an exception.
    LoadResult failed;
    // Messages collected before the exception are lost with the unfinished result, so the caller
    // gets this one alone.
    failed.errors.push_back(file_label + ": loading stopped: " + e.what());
    return failed;
  }
}

LoadResult load_pack(const std::string& folder) {
  const std::string label = (std::filesystem::path(folder) / "pack.json").string();
  std::string why;
  std::optional<std::string> text;
  try {
    text = detail::read_text_file(label, why);
  } catch (const std::exception& e) {
    // `text` stays empty when the read throws, so both kinds of read failure end in the same
    // branch below.
    why = e.what();
  }
  if (!text) {
    LoadResult failed;
    failed.errors.push_back(label + ": " + why);
    return failed;
  }
  return load_pack_from_string(*text, label, folder);
}

}  // namespace vm::art
