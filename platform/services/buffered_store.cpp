/*
 * Keeps a store's keys and values in one JSON object, which lookups and changes work on directly.
 */
#include "platform/services/buffered_store.hpp"

namespace vm {

BufferedStore::BufferedStore(nlohmann::json data) : data_(std::move(data)) {
  // Indexing an array or a number by key throws, so set() relies on this.
  if (!data_.is_object()) data_ = nlohmann::json::object();
}

bool BufferedStore::has(const std::string& key) const { return data_.contains(key); }

const nlohmann::json* BufferedStore::get(const std::string& key) const {
  auto it = data_.find(key);
  return it == data_.end() ? nullptr : &*it;
}

void BufferedStore::set(const std::string& key, nlohmann::json value) {
  data_[key] = std::move(value);
}

}  // namespace vm
