#include "app/headless_stores.hpp"

namespace vm::app {

HeadlessStores::HeadlessStores(const std::string& dir, LogFn log) : dir_(dir) {
  if (dir_.empty()) {
    temp_ = std::make_unique<TempFolder>("vellmoor-stores", &error_);
    if (temp_->path().empty()) return;
    dir_ = temp_->path();
  }
  provider_ = std::make_unique<FileStoreProvider>(dir_, std::move(log));
}

}  // namespace vm::app
