#pragma once
// Reading one clip symbol (frames, labels, stops and its display list) from
// its JSON object. Links between symbols are checked later, once every file
// of the pack has been read.

#include <string>
#include <unordered_map>

#include "platform/art.hpp"
#include "platform/art_fields.hpp"

namespace vm::art::detail {

// Looks up files named by the art under the pack folder, each path once:
// a pack uses the same few pictures many times.
class FileCheck {
 public:
  explicit FileCheck(std::string folder) : folder_(std::move(folder)) {}
  bool exists(const std::string& relative);
  std::string full_path(const std::string& relative) const;

 private:
  std::string folder_;
  std::unordered_map<std::string, bool> known_;
};

// Reads a symbol; problems go to `scope` (which names the file and symbol).
// The symbol is returned even when broken, so later checks do not report
// it as missing as well.
Symbol read_symbol(const std::string& name, const Json& json, const Scope& scope, FileCheck& files);

// "items[3] (clip \"Button\" as \"playBtn\")" — how messages name an item.
std::string describe_item(const Symbol& symbol, std::size_t item_index);

}  // namespace vm::art::detail
