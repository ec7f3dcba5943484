/*
 * Settles on a save folder, claims it, and sets provider_ only once the claim succeeds. A null
 * provider_ therefore marks every failure, and callers must test ok() before using provider().
 */
#include "app/headless_stores.hpp"

namespace vm::app {

HeadlessStores::HeadlessStores(const std::string& dir, LogFn log) : dir_(dir) {
  if (dir_.empty()) {
    temp_ = std::make_unique<TempFolder>("vellmoor-stores", &error_);
    if (temp_->path().empty()) return;
    dir_ = temp_->path();
  }
  auto provider = std::make_unique<FileStoreProvider>(dir_, std::move(log));
  if (FileResult claimed = provider->claim_folder(); !claimed.ok) {
    error_ = (temp_ ? "the temporary save folder " + dir_ : "--store-dir " + dir_) + ": " + claimed.error;
    return;
  }
  provider_ = std::move(provider);
}

}  // namespace vm::app
