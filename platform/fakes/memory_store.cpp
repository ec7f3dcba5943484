/*
 * Imitates saving to disk through one Device shared by the provider and its stores. A store starts
 * from a copy of its record, flush() writes its data back to the records, and the next store built
 * by open() starts from there.
 */
#include "platform/fakes/memory_store.hpp"

#include "platform/services/buffered_store.hpp"

namespace vm {

namespace {

using Device = MemoryStoreProvider::Device;

class MemoryStore : public BufferedStore {
 public:
  MemoryStore(std::shared_ptr<Device> device, std::string name, nlohmann::json data)
      : BufferedStore(std::move(data)), device_(std::move(device)), name_(std::move(name)) {}

  bool flush() override {
    // Counted before the failure check, so flush_count() includes refused flushes.
    ++device_->flushes[name_];
    if (device_->flush_fails) {
      log_line(device_->log, "could not save store " + name_ + ": the device refused the write");
      return false;
    }
    // A round trip through text gives the same value types a file would.
    device_->records[name_] = nlohmann::json::parse(
        data().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return true;
  }

  void clear() override {
    drop_all();
    // The record is erased directly, without the flush_fails check.
    device_->records.erase(name_);
  }

 private:
  // Shared ownership lets a store still flush after the provider is gone.
  std::shared_ptr<Device> device_;
  std::string name_;
};

}  // namespace

MemoryStoreProvider::MemoryStoreProvider(LogFn log) : device_(std::make_shared<Device>()) {
  device_->log = std::move(log);
}

std::shared_ptr<Store> MemoryStoreProvider::open(const std::string& name) {
  if (!valid_store_name(name)) {
    log_line(device_->log, "store name \"" + name +
                               "\" refused: only letters, digits, '_' and '-' are allowed");
    return nullptr;
  }
  // A store that is still held is handed out again, so its holders share unsaved changes, and a
  // seed() made meanwhile is not picked up here.
  if (auto held = open_[name].lock()) return held;
  auto it = device_->records.find(name);
  auto data = it == device_->records.end() ? nlohmann::json::object() : it->second;
  auto store = std::make_shared<MemoryStore>(device_, name, std::move(data));
  open_[name] = store;
  return store;
}

void MemoryStoreProvider::seed(const std::string& name, nlohmann::json data) {
  device_->records[name] = std::move(data);
}

std::optional<nlohmann::json> MemoryStoreProvider::on_device(const std::string& name) const {
  auto it = device_->records.find(name);
  if (it == device_->records.end()) return std::nullopt;
  return it->second;
}

std::size_t MemoryStoreProvider::flush_count(const std::string& name) const {
  auto it = device_->flushes.find(name);
  return it == device_->flushes.end() ? 0 : it->second;
}

}  // namespace vm
