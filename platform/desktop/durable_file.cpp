/*
 * Replaces, removes and reads whole files with POSIX calls, turning each failure into a result
 * with a message. A write goes to a temporary file beside the target, which is synced before it is
 * renamed over the target, so the target's name does not refer to half-written bytes. The folder
 * is synced last, since the rename is recorded there. The steps of a write, and the unlink of a
 * removal, pass through run_step(), which asks the fault hook first. The helpers report failure by
 * bool and errno, so errno has to survive until the message is built.
 */
#include "platform/desktop/durable_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vm {

namespace {

std::string reason(int err) { return std::strerror(err); }

// Builds messages such as "writing a.json.tmp: No space left on device". The error number is an
// argument because cleanup calls may change errno first.
FileResult failed(FileStep step, const std::string& what, int err) {
  return {false, std::string(file_step_name(step)) + " " + what + ": " + reason(err)};
}

StepFault fault_at(const FileFaultHook& faults, FileStep step) {
  return faults ? faults(step) : StepFault::None;
}

// Runs `op` unless the hook says otherwise; a simulated failure sets errno
// to EIO, the error a failing disk gives.
template <typename Op>
bool run_step(const FileFaultHook& faults, FileStep step, bool* crashed, Op op) {
  switch (fault_at(faults, step)) {
    case StepFault::Crash:
      *crashed = true;
      return false;
    case StepFault::Fail:
      errno = EIO;
      return false;
    case StepFault::None:
      break;
  }
  return op();
}

// write() may take fewer bytes than asked. With 10000 bytes and a first call that takes 4096, the
// next call starts at offset 4096 and asks for 5904.
bool write_all(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A result of 0 counts as failure too; going on could loop forever without progress.
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// On macOS fsync() leaves the data in the drive's cache; F_FULLFSYNC does not.
bool sync_file(int fd) {
#ifdef __APPLE__
  if (::fcntl(fd, F_FULLFSYNC) == 0) return true;
#endif
  return ::fsync(fd) == 0;
}

bool sync_folder(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  // close() may overwrite errno, and the caller reports the reason fsync() gave.
  int err = errno;
  ::close(fd);
  errno = err;
  return ok;
}

// Writes and syncs the temporary file; leaves it in place on success.
FileResult write_temp(const std::string& tmp, const std::string& bytes,
                      const FileFaultHook& faults, bool* crashed) {
  int fd = -1;
  if (!run_step(faults, FileStep::OpenTemp, crashed, [&] {
        // O_TRUNC empties a temporary file left by an earlier unfinished write, so no old bytes
        // trail the new ones.
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        return fd >= 0;
      }))
    return failed(FileStep::OpenTemp, tmp, errno);
  bool ok = run_step(faults, FileStep::Write, crashed, [&] { return write_all(fd, bytes); });
  // Names the failed step for the message; it moves on to SyncFile once the bytes are written.
  FileStep step = FileStep::Write;
  if (ok) {
    step = FileStep::SyncFile;
    ok = run_step(faults, step, crashed, [&] { return sync_file(fd); });
  }
  int err = errno;
  ::close(fd);
  if (!ok) return failed(step, tmp, err);
  return {};
}

}  // namespace

const char* file_step_name(FileStep step) {
  switch (step) {
    case FileStep::OpenTemp: return "creating";
    case FileStep::Write: return "writing";
    case FileStep::SyncFile: return "syncing";
    case FileStep::Rename: return "renaming over";
    case FileStep::SyncFolder: return "syncing the folder of";
    case FileStep::MoveAside: return "moving aside";
    case FileStep::Remove: return "removing";
  }
  return "?";
}

// "saves/a.json" gives "saves", "/a.json" gives "/", and "a.json" gives ".".
std::string folder_of(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool file_exists(const std::string& path) {
  struct stat st {};
  // lstat() does not follow links, so a symbolic link with no target still counts as existing.
  return ::lstat(path.c_str(), &st) == 0;
}

FileResult write_file_durably(const std::string& path, const std::string& bytes,
                              const FileFaultHook& faults) {
  const std::string tmp = path + ".tmp";
  bool crashed = false;
  FileResult r = write_temp(tmp, bytes, faults, &crashed);
  if (r.ok && !run_step(faults, FileStep::Rename, &crashed,
                        [&] { return ::rename(tmp.c_str(), path.c_str()) == 0; }))
    r = failed(FileStep::Rename, path, errno);
  if (!r.ok) {
    // A simulated crash leaves the temporary file behind, as a real one would; a plain failure
    // removes it.
    if (!crashed) ::unlink(tmp.c_str());
    return r;
  }
  // The rename is done; a failed folder sync only means the new name may
  // not yet be on the disk, so the old file or the new one will be there.
  const std::string dir = folder_of(path);
  // A failure here is reported although the path already names the new content.
  if (!run_step(faults, FileStep::SyncFolder, &crashed, [&] { return sync_folder(dir); }))
    return failed(FileStep::SyncFolder, path, errno);
  return {};
}

FileResult remove_file_durably(const std::string& path, const FileFaultHook& faults) {
  bool crashed = false;
  bool was_there = true;
  if (!run_step(faults, FileStep::Remove, &crashed, [&] {
        if (::unlink(path.c_str()) == 0) return true;
        was_there = false;
        return errno == ENOENT;
      }))
    return failed(FileStep::Remove, path, errno);
  // Nothing to make durable when there was no file (the folder may not exist yet).
  if (was_there && !sync_folder(folder_of(path)))
    return failed(FileStep::SyncFolder, path, errno);
  return {};
}

FileRead read_whole_file(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return {ReadStatus::Missing, {}, {}};
    return {ReadStatus::Failed, {}, "cannot open it: " + reason(errno)};
  }
  FileRead r{ReadStatus::Read, {}, {}};
  char buf[8192];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Assigning a new result drops the bytes read so far, so half a file is not taken for the
      // whole.
      r = {ReadStatus::Failed, {}, "cannot read it: " + reason(errno)};
      break;
    }
    if (n == 0) break;
    r.bytes.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return r;
}

FileResult make_folders(const std::string& dir) {
  if (dir.empty()) return {};
  // Each prefix that ends before a slash or at the end is created in turn: "a/b" makes "a" at pos
  // 1 and "a/b" at pos 3. Starting at 1 steps over a leading slash, which would give an empty
  // prefix.
  for (std::size_t pos = 1; pos <= dir.size(); ++pos) {
    if (pos < dir.size() && dir[pos] != '/') continue;
    std::string part = dir.substr(0, pos);
    if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
      return {false, "creating the folder " + part + ": " + reason(errno)};
  }
  // mkdir() gives EEXIST for a plain file as well, so the full path is checked to be a folder.
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    return {false, dir + " is not a folder"};
  return {};
}

}  // namespace vm
