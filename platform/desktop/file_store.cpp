/*
 * Loads a JSON record into memory when a store is opened and writes it back whole on flush().
 * Opening first removes a leftover temporary file, then reads and decodes; a record that fails
 * either is moved aside and the store begins empty. If the move fails, a flag travels from the
 * loader into the store, and flush() and clear() retry the move before they touch the file.
 * Provider and stores share one settings object, so a fault hook set later reaches stores already
 * open.
 */
#include "platform/desktop/file_store.hpp"

#include "platform/services/buffered_store.hpp"
#include "platform/desktop/damaged_file.hpp"
#include "platform/desktop/record_codec.hpp"

namespace vm {

namespace {

using Settings = FileStoreProvider::Settings;

class FileStore : public BufferedStore {
 public:
  FileStore(std::shared_ptr<const Settings> settings, std::string path, nlohmann::json data,
            bool damaged_in_place)
      : BufferedStore(std::move(data)),
        settings_(std::move(settings)),
        path_(std::move(path)),
        damaged_in_place_(damaged_in_place) {}

  bool flush() override {
    // This comes first because the rename inside the durable write would replace the damaged file.
    if (!keep_damaged_copy()) return false;
    FileResult r = make_folders(folder_of(path_));
    if (r.ok) r = write_file_durably(path_, encode_record(data()), settings_->faults);
    if (!r.ok) log_line(settings_->log, "could not save " + path_ + ": " + r.error);
    return r.ok;
  }

  void clear() override {
    // Memory is emptied before the file is touched; a failure from there on is just logged, since
    // clear() returns nothing.
    drop_all();
    if (!keep_damaged_copy()) return;
    FileResult r = remove_file_durably(path_, settings_->faults);
    if (!r.ok) log_line(settings_->log, "could not clear " + path_ + ": " + r.error);
  }

 private:
  // A damaged file that could not be moved aside at opening must not be
  // overwritten: try again, and hold off writing while it still fails.
  bool keep_damaged_copy() {
    if (!damaged_in_place_) return true;
    MovedAside moved = move_aside(path_, utc_stamp(), settings_->faults);
    if (!moved.ok) {
      log_line(settings_->log, "not writing " + path_ +
                                   ": the damaged file there still cannot be moved aside (" +
                                   moved.error + ")");
      return false;
    }
    log_line(settings_->log, "damaged save file " + path_ + " kept as " + moved.path);
    // The path is free now, so later writes skip the move; with the flag still set, the next
    // flush() would move a good record aside.
    damaged_in_place_ = false;
    return true;
  }

  std::shared_ptr<const Settings> settings_;
  std::string path_;
  bool damaged_in_place_;
};

struct Loaded {
  nlohmann::json data = nlohmann::json::object();
  bool damaged_in_place = false;
};

// A leftover temporary file is a write that never completed; the record
// beside it is the last one that did.
void drop_unfinished_write(const Settings& s, const std::string& path) {
  // The suffix has to match the one write_file_durably() uses.
  const std::string tmp = path + ".tmp";
  if (!file_exists(tmp)) return;
  FileResult r = remove_file_durably(tmp);
  log_line(s.log, "removed " + tmp + ", left by a save that did not finish" +
                      (r.ok ? std::string() : " (" + r.error + ")"));
}

Loaded set_aside(const Settings& s, const std::string& path, const std::string& fault) {
  MovedAside moved = move_aside(path, utc_stamp(), s.faults);
  if (moved.ok) {
    log_line(s.log, "save file " + path + " is damaged (" + fault + "); kept as " + moved.path +
                        ", and this save starts empty");
    return {};
  }
  log_line(s.log, "save file " + path + " is damaged (" + fault +
                      ") and could not be moved aside (" + moved.error +
                      "); it is left in place, and this save starts empty");
  // The true makes the store hold back its writes until a later move works.
  return {nlohmann::json::object(), true};
}

Loaded load(const Settings& s, const std::string& path) {
  drop_unfinished_write(s, path);
  FileRead read = read_whole_file(path);
  if (read.status == ReadStatus::Missing) return {};
  // A file that exists but cannot be read is handled as damaged, not as missing; otherwise the
  // next flush() could replace it.
  if (read.status == ReadStatus::Failed) return set_aside(s, path, read.error);
  DecodedRecord rec = decode_record(read.bytes);
  if (!rec.data) return set_aside(s, path, rec.fault);
  return {std::move(*rec.data), false};
}

}  // namespace

namespace {

// An empty folder name would put the files at the root of the file system.
std::string usable_dir(std::string dir) {
  if (dir.empty()) return ".";
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  // Trailing slashes are gone by now: "saves//" gives "saves", while "/" keeps its one character.
  return dir;
}

}  // namespace

FileStoreProvider::FileStoreProvider(std::string dir, LogFn log)
    : settings_(std::make_shared<Settings>(
          Settings{usable_dir(std::move(dir)), std::move(log), {}})) {}

std::string FileStoreProvider::path_of(const std::string& name) const {
  return settings_->dir + "/" + name + ".json";
}

std::shared_ptr<Store> FileStoreProvider::open(const std::string& name) {
  // The name is checked before it becomes part of a path, where a slash would lead into another
  // folder.
  if (!valid_store_name(name)) {
    log_line(settings_->log, "store name \"" + name +
                                 "\" refused: only letters, digits, '_' and '-' are allowed");
    return nullptr;
  }
  // Opening a name again gives the same store while someone still holds it; two separate stores
  // would overwrite each other's whole file on flush(). The map keeps weak pointers, so a store
  // that nobody holds is loaded from disk again.
  if (auto held = open_[name].lock()) return held;
  const std::string path = path_of(name);
  Loaded loaded = load(*settings_, path);
  auto store = std::make_shared<FileStore>(settings_, path, std::move(loaded.data),
                                           loaded.damaged_in_place);
  open_[name] = store;
  return store;
}

}  // namespace vm
