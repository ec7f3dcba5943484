#include "platform/art_json_text.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_set>
#include <vector>

namespace vm::art::detail {
namespace {

// Follows the parse event by event to know which object each key belongs to
// and where that object sits, so a repeated key can be named by its path.
class DuplicateKeyWatch {
 public:
  DuplicateKeyWatch(const std::string& file, Messages& messages) : file_(file), messages_(messages) {}

  bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start: enter(false); break;
      case Json::parse_event_t::array_start: enter(true); break;
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        if (!stack_.empty()) stack_.pop_back();
        break;
      case Json::parse_event_t::key: on_key(parsed.get_ref<const std::string&>()); break;
      case Json::parse_event_t::value: count_element(); break;
    }
    return true;
  }

 private:
  struct Level {
    bool array = false;
    long index = -1;  // of the element being read, in an array
    std::string key;  // being read, in an object
    std::unordered_set<std::string> keys;
  };

  void count_element() {
    if (!stack_.empty() && stack_.back().array) ++stack_.back().index;
  }
  void enter(bool array) {
    count_element();
    stack_.push_back(Level{array, -1, {}, {}});
  }
  void on_key(const std::string& key) {
    Level& top = stack_.back();
    if (!top.keys.insert(key).second)
      messages_.add(file_, "the key " + in_quotes(key) + " appears twice in " + path_of_top());
    top.key = key;
  }
  std::string path_of_top() const {
    if (stack_.size() < 2) return "the top-level object";
    std::string path;
    for (std::size_t i = 0; i + 1 < stack_.size(); ++i) {
      const Level& l = stack_[i];
      if (l.array)
        path += "[" + std::to_string(l.index) + "]";
      else
        path += (path.empty() ? "" : ".") + l.key;
    }
    return path;
  }

  const std::string& file_;
  Messages& messages_;
  std::vector<Level> stack_;
};

// nlohmann's message carries its own "[json.exception...]" prefix, which
// means nothing to an artist.
std::string plain_parse_message(const Json::parse_error& e) {
  std::string what = e.what();
  const auto close = what.find("] ");
  if (what.rfind("[json.exception", 0) == 0 && close != std::string::npos) what = what.substr(close + 2);
  return what;
}

}  // namespace

std::optional<Json> parse_art_json(const std::string& text, const std::string& file,
                                   Messages& messages) {
  DuplicateKeyWatch watch(file, messages);
  try {
    return Json::parse(text, std::ref(watch));
  } catch (const Json::parse_error& e) {
    messages.add(file, "not valid JSON: " + plain_parse_message(e));
  } catch (const std::exception& e) {
    messages.add(file, std::string("could not be read as JSON: ") + e.what());
  }
  return std::nullopt;
}

std::optional<std::string> read_text_file(const std::string& path, std::string& why) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) {
    why = "file not found";
    return std::nullopt;
  }
  if (!std::filesystem::is_regular_file(status)) {
    why = "not a regular file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = std::string("cannot open: ") + std::strerror(errno);
    return std::nullopt;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) {
    why = "read error";
    return std::nullopt;
  }
  return std::move(buffer).str();
}

}  // namespace vm::art::detail
