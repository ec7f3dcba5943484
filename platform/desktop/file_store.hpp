#pragma once
// Stores kept as one JSON file each, "<dir>/<name>.json" (layout in
// record_codec.hpp), written durably (durable_file.hpp).
//
// A file that cannot be read is not a crash and is not lost: it is logged
// with its path and fault, renamed to "<name>.json.damaged-<stamp>", and the
// store starts empty. If it cannot even be renamed, the store refuses to
// write over it (flush() fails) until it can.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/durable_file.hpp"
#include "platform/services/log.hpp"
#include "platform/services/store.hpp"

namespace vm {

class FileStoreProvider : public StoreProvider {
 public:
  // The folder is created on the first write if it does not exist; an
  // empty name means the current folder.
  FileStoreProvider(std::string dir, LogFn log);
  ~FileStoreProvider() override;
  FileStoreProvider(const FileStoreProvider&) = delete;
  FileStoreProvider& operator=(const FileStoreProvider&) = delete;

  // Makes the folder ready for this running copy of the game: creates it
  // when missing and takes its lock ("vellmoor.lock" in it), held until the
  // provider goes or the process ends, however it ends. Fails with the
  // reason when the folder is not a folder or cannot be made, or when
  // another running copy holds the lock: two copies saving into one folder
  // would overwrite each other's games. A folder where no lock file can be
  // written is still used (its saves will fail, and say so).
  FileResult claim_folder();

  std::shared_ptr<Store> open(const std::string& name) override;
  // The record in the store's file; none when there is none, or when the
  // file cannot be read as one (it is not moved aside here).
  std::optional<nlohmann::json> on_device(const std::string& name) const override;

  const std::string& dir() const { return settings_->dir; }
  std::string path_of(const std::string& name) const;
  std::string location(const std::string& name) const override { return path_of(name); }

  // Test seam: makes chosen steps of every later file operation fail.
  void set_fault_hook(FileFaultHook faults) { settings_->faults = std::move(faults); }

  struct Settings {
    std::string dir;
    LogFn log;
    FileFaultHook faults;
  };

 private:
  std::shared_ptr<Settings> settings_;
  std::map<std::string, std::weak_ptr<Store>> open_;
  int lock_fd_ = -1;
};

}  // namespace vm
