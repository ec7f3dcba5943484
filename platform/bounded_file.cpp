/*
 * Reads a whole regular file into memory under a size cap. The file is opened first and then
 * examined through its descriptor, so the checks of type and size concern the very file that is
 * read, even if the path is replaced meanwhile. The cap is applied to the reported size and again
 * as the bytes arrive. A file that does not exist has a status of its own, apart from the other
 * failures, which carry a reason in words.
 */
#include "platform/bounded_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vm {

namespace {

const char* kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

BoundedRead failed(std::string why) { return {BoundedStatus::Failed, {}, std::move(why)}; }

// Closes the descriptor on every way out of the reader. Copying is barred because two holders
// would close the same number twice.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::string size_in_words(std::size_t bytes) {
  // Only exact multiples get the larger unit, so nothing is rounded: 2048 is "2 KB" but 1536 stays
  // "1536 bytes".
  if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MB";
  if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KB";
  return std::to_string(bytes) + " bytes";
}

BoundedRead read_bounded_file(const std::string& path, std::size_t max_bytes) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) {
    // A default BoundedRead has the status Missing.
    if (errno == ENOENT) return {};
    if (errno == EISDIR) return failed("is a folder, not a file");
    return failed(std::string("cannot be opened: ") + std::strerror(errno));
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return failed(std::string("cannot be examined: ") + std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return failed(std::string("is ") + kind_of(st.st_mode) + ", not a regular file");
  const auto too_large = [&] {
    return failed("is larger than " + size_in_words(max_bytes) + ", more than such a file can hold");
  };
  if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > max_bytes) return too_large();
  // A regular file never blocks, but say so plainly for the reads below.
  ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
  BoundedRead r{BoundedStatus::Read, {}, {}};
  // Comes after the size check, so the memory asked for is bounded by the cap.
  r.bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buf[8192];
  for (;;) {
    ssize_t n = ::read(fd.get(), buf, sizeof buf);
    // A signal interrupted the call before any data came; that is no failure, so try again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return failed(std::string("cannot be read: ") + std::strerror(errno));
    if (n == 0) break;
    // The file may grow while it is read; the cap holds all the same.
    if (r.bytes.size() + static_cast<std::size_t>(n) > max_bytes) return too_large();
    // Reached only while the total is within the cap, so a file of exactly max_bytes is accepted.
    r.bytes.append(buf, static_cast<std::size_t>(n));
  }
  return r;
}

}  // namespace vm
