#pragma once
// The in-memory half shared by every store: the keys and values as the game
// last set them. Subclasses decide what flush() and clear() do on a device.

#include "platform/services/store.hpp"

namespace vm {

class BufferedStore : public Store {
 public:
  explicit BufferedStore(nlohmann::json data = nlohmann::json::object());

  std::size_t size() const override { return data_.size(); }
  bool has(const std::string& key) const override;
  const nlohmann::json* get(const std::string& key) const override;
  void set(const std::string& key, nlohmann::json value) override;
  nlohmann::json contents() const override { return data_; }

 protected:
  const nlohmann::json& data() const { return data_; }
  void drop_all() { data_ = nlohmann::json::object(); }

 private:
  nlohmann::json data_;  // always an object
};

}  // namespace vm
