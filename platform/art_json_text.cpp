#include "platform/art_json_text.hpp"

#include <vector>

#include "platform/file_layer.hpp"

namespace vm::art::detail {
namespace {

// nlohmann's message carries its own "[json.exception...]" prefix, which
// means nothing to an artist.
std::string plain_parse_message(std::string what) {
  const auto close = what.find("] ");
  if (what.rfind("[json.exception", 0) == 0 && close != std::string::npos) what = what.substr(close + 2);
  return what;
}

// Builds the document from nlohmann's SAX events, so that a key given twice
// in one object can be caught (the plain parse keeps the last one silently)
// and named by its path. The object under construction serves as the set of
// keys seen, so this costs no more than the ordinary parse.
class DocumentBuilder {
 public:
  DocumentBuilder(const std::string& file, Messages& messages) : file_(file), messages_(messages) {}

  Json take() { return std::move(root_); }
  bool failed() const { return failed_; }

  bool null() { return put(nullptr); }
  bool boolean(bool v) { return put(v); }
  bool number_integer(Json::number_integer_t v) { return put(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return put(v); }
  bool number_float(Json::number_float_t v, const std::string&) { return put(v); }
  bool string(std::string& v) { return put(std::move(v)); }
  bool binary(Json::binary_t& v) { return put(Json::binary(std::move(v))); }
  bool start_object(std::size_t) { return open(Json::value_t::object); }
  bool start_array(std::size_t) { return open(Json::value_t::array); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  bool key(std::string& k) {
    auto& object = open_.back().value->get_ref<Json::object_t&>();
    auto [it, fresh] = object.try_emplace(k);
    if (!fresh) messages_.add(file_, "the key " + in_quotes(k) + " appears twice in " + path());
    pending_key_ = &it->first;
    pending_ = &it->second;
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    messages_.add(file_, "not valid JSON: " + plain_parse_message(e.what()));
    failed_ = true;
    return false;
  }

 private:
  struct Open {
    Json* value;
    const std::string* key;  // under which it sits in its parent object, or null
    std::size_t index;       // where it sits in its parent array
  };

  template <class V>
  bool put(V&& v) {
    place(Json(std::forward<V>(v)));
    return true;
  }

  // Only the innermost open container is ever added to, so the pointers to
  // the open ones stay valid (object members never move; an array grows only
  // while it is the innermost).
  Json* place(Json&& v) {
    if (open_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    Json& parent = *open_.back().value;
    if (parent.is_array()) {
      auto& array = parent.get_ref<Json::array_t&>();
      array.push_back(std::move(v));
      return &array.back();
    }
    *pending_ = std::move(v);
    return pending_;
  }

  bool open(Json::value_t type) {
    const bool in_array = !open_.empty() && open_.back().value->is_array();
    const std::string* key = in_array || open_.empty() ? nullptr : pending_key_;
    const std::size_t index = in_array ? open_.back().value->size() : 0;
    open_.push_back({place(Json(type)), key, index});
    return true;
  }

  bool close() {
    open_.pop_back();
    return true;
  }

  std::string path() const {
    if (open_.size() < 2) return "the top-level object";
    std::string out;
    for (std::size_t i = 1; i < open_.size(); ++i) {
      if (open_[i].key)
        out += (out.empty() ? "" : ".") + *open_[i].key;
      else
        out += "[" + std::to_string(open_[i].index) + "]";
    }
    return out;
  }

  const std::string& file_;
  Messages& messages_;
  Json root_;
  std::vector<Open> open_;
  Json* pending_ = nullptr;
  const std::string* pending_key_ = nullptr;
  bool failed_ = false;
};

}  // namespace

std::optional<Json> parse_art_json(const std::string& text, const std::string& file,
                                   Messages& messages) {
  DocumentBuilder builder(file, messages);
  try {
    const bool ok = Json::sax_parse(text, &builder);
    if (ok && !builder.failed()) return builder.take();
  } catch (const std::exception& e) {
    messages.add(file, std::string("could not be read as JSON: ") + e.what());
  }
  return std::nullopt;
}

std::optional<std::string> read_text_file(const std::string& path, std::string& why) {
  return read_data_file(path, why);
}

}  // namespace vm::art::detail
