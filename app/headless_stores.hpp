#pragma once
// The level stores of a headless run: real store files in the folder given,
// or in a fresh temporary folder (removed afterwards) so that a run never
// touches a player's saves unless asked to.

#include <memory>
#include <string>

#include "app/temp_folder.hpp"
#include "platform/desktop/file_store.hpp"

namespace vm::app {

class HeadlessStores {
 public:
  HeadlessStores(const std::string& dir, LogFn log);

  bool ok() const { return provider_ != nullptr; }
  const std::string& error() const { return error_; }
  StoreProvider& provider() { return *provider_; }
  const std::string& dir() const { return dir_; }

 private:
  std::unique_ptr<TempFolder> temp_;
  std::unique_ptr<FileStoreProvider> provider_;
  std::string dir_;
  std::string error_;
};

}  // namespace vm::app
