#pragma once
// Stores kept in memory, for tests and the automation driver. The provider
// plays the device: only what was flushed is on it, and a store opened
// after every holder let go (a "restart") sees just that.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/log.hpp"
#include "platform/services/store.hpp"

namespace vm {

class MemoryStoreProvider : public StoreProvider {
 public:
  explicit MemoryStoreProvider(LogFn log = {});

  std::shared_ptr<Store> open(const std::string& name) override;

  // Puts a record on the "device" as if an earlier run had saved it.
  void seed(const std::string& name, nlohmann::json data);
  // What is on the "device" for that store; none when nothing is.
  std::optional<nlohmann::json> on_device(const std::string& name) const;
  std::size_t flush_count(const std::string& name) const;
  // Makes every later flush fail, as a full disk would.
  void set_flush_fails(bool fails) { device_->flush_fails = fails; }

  struct Device {
    std::map<std::string, nlohmann::json> records;
    std::map<std::string, std::size_t> flushes;
    bool flush_fails = false;
    LogFn log;
  };

 private:
  std::shared_ptr<Device> device_;
  std::map<std::string, std::weak_ptr<Store>> open_;
};

}  // namespace vm
