#include "platform/desktop/file_store.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/services/buffered_store.hpp"
#include "platform/desktop/damaged_file.hpp"
#include "platform/desktop/record_codec.hpp"

namespace vm {

namespace {

using Settings = FileStoreProvider::Settings;

class FileStore : public BufferedStore {
 public:
  FileStore(std::shared_ptr<const Settings> settings, std::string path, nlohmann::json data,
            nlohmann::json beside, bool damaged_in_place)
      : BufferedStore(std::move(data)),
        settings_(std::move(settings)),
        path_(std::move(path)),
        beside_(std::move(beside)),
        damaged_in_place_(damaged_in_place) {}

  bool flush() override {
    if (!keep_damaged_copy()) return false;
    FileResult r = make_folders(folder_of(path_));
    if (r.ok) r = write_file_durably(path_, encode_record(data(), beside_), settings_->faults);
    if (!r.ok) log_line(settings_->log, "could not save " + path_ + ": " + r.error);
    return r.ok;
  }

  void clear() override {
    drop_all();
    beside_ = nlohmann::json::object();  // they belonged to the record now gone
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
    damaged_in_place_ = false;
    return true;
  }

  std::shared_ptr<const Settings> settings_;
  std::string path_;
  nlohmann::json beside_;  // the file's members beside the record, written back as found
  bool damaged_in_place_;
};

struct Loaded {
  nlohmann::json data = nlohmann::json::object();
  nlohmann::json beside = nlohmann::json::object();
  bool damaged_in_place = false;
};

// A leftover temporary file is a write that never completed; the record
// beside it is the last one that did. Only files are removed: anything else
// of a like name is not this game's and is left alone (it is in no save's
// way, since every write picks a fresh name).
void drop_unfinished_writes(const Settings& s, const std::string& path) {
  const std::string prefix = path.substr(path.find_last_of('/') + 1) + ".tmp";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder_of(path), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    std::error_code type_ec;
    if (!entry.is_regular_file(type_ec) || entry.is_symlink(type_ec)) continue;
    const std::string tmp = entry.path().string();
    FileResult r = remove_file_durably(tmp);
    log_line(s.log, r.ok ? "removed " + tmp + ", left by a save that did not finish"
                         : "could not remove " + tmp + ", left by a save that did not finish: " + r.error);
  }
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
  return {nlohmann::json::object(), nlohmann::json::object(), true};
}

Loaded load(const Settings& s, const std::string& path) {
  drop_unfinished_writes(s, path);
  FileRead read = read_whole_file(path);
  if (read.status == ReadStatus::Missing) return {};
  if (read.status == ReadStatus::Failed) return set_aside(s, path, read.error);
  DecodedRecord rec = decode_record(read.bytes);
  if (!rec.data) return set_aside(s, path, rec.fault);
  return {std::move(*rec.data), std::move(rec.beside), false};
}

}  // namespace

namespace {

constexpr const char* kLockFile = "vellmoor.lock";

// An empty folder name would put the files at the root of the file system.
std::string usable_dir(std::string dir) {
  if (dir.empty()) return ".";
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

}  // namespace

FileStoreProvider::FileStoreProvider(std::string dir, LogFn log)
    : settings_(std::make_shared<Settings>(
          Settings{usable_dir(std::move(dir)), std::move(log), {}})) {}

FileStoreProvider::~FileStoreProvider() {
  if (lock_fd_ >= 0) ::close(lock_fd_);
}

FileResult FileStoreProvider::claim_folder() {
  const std::string& dir = settings_->dir;
  struct stat st {};
  if (::stat(dir.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) return {false, "not a folder"};
  if (FileResult made = make_folders(dir); !made.ok) return made;
  if (lock_fd_ >= 0) return {};
  const std::string lock = dir + "/" + kLockFile;
  int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) {
    log_line(settings_->log, "cannot lock the save folder " + dir + " (" + lock + ": " + std::strerror(errno) +
                                 "); going on without the lock");
    return {};
  }
  // flock, not fcntl locks: it belongs to this open file, so the same
  // process claiming twice through two providers is refused too, and the
  // system drops it when the process ends, even by kill -9.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK)
      return {false, "in use by another running copy of the game; close that one first, or give another folder"};
    log_line(settings_->log, "cannot lock the save folder " + dir + " (" + std::strerror(err) +
                                 "); going on without the lock");
    return {};
  }
  lock_fd_ = fd;
  return {};
}

std::string FileStoreProvider::path_of(const std::string& name) const {
  return settings_->dir + "/" + name + ".json";
}

std::optional<nlohmann::json> FileStoreProvider::on_device(const std::string& name) const {
  if (!valid_store_name(name)) return std::nullopt;
  FileRead read = read_whole_file(path_of(name));
  if (read.status != ReadStatus::Read) return std::nullopt;
  DecodedRecord rec = decode_record(read.bytes);
  return rec.data;
}

std::shared_ptr<Store> FileStoreProvider::open(const std::string& name) {
  if (!valid_store_name(name)) {
    log_line(settings_->log, "store name \"" + name +
                                 "\" refused: only letters, digits, '_' and '-' are allowed");
    return nullptr;
  }
  if (auto held = open_[name].lock()) return held;
  const std::string path = path_of(name);
  Loaded loaded = load(*settings_, path);
  auto store = std::make_shared<FileStore>(settings_, path, std::move(loaded.data),
                                           std::move(loaded.beside), loaded.damaged_in_place);
  open_[name] = store;
  return store;
}

}  // namespace vm
