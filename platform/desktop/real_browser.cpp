#include "platform/desktop/real_browser.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace vm {

namespace {

// The opener must not inherit the game's signal set-up (an ignored SIGPIPE,
// say) nor read from its input.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_init(&attr);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attr, &all);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }
  ~SpawnSetup() {
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

std::string default_opener() {
#ifdef __APPLE__
  return "open";
#else
  return "xdg-open";
#endif
}

RealBrowser::RealBrowser(LogFn log, std::string opener)
    : log_(std::move(log)), opener_(std::move(opener)) {}

RealBrowser::~RealBrowser() { reap(); }

bool RealBrowser::open(const std::string& url) {
  reap();
  std::string why;
  if (!openable_url(url, &why)) {
    log_line(log_, "not opening \"" + printable(url) + "\": " + why);
    return false;
  }
  pid_t pid = 0;
  if (!spawn(url, &pid)) return false;
  children_.push_back({pid, url});
  return true;
}

bool RealBrowser::spawn(const std::string& url, pid_t* pid) {
  SpawnSetup setup;
  std::string program = opener_;
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  int err = posix_spawnp(pid, program.c_str(), &setup.actions, &setup.attr, argv, environ);
  if (err != 0) {
    log_line(log_, "could not start " + opener_ + " to open " + url + ": " + std::strerror(err));
    return false;
  }
  return true;
}

void RealBrowser::report(const Child& child, int status) {
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
  std::string how = WIFEXITED(status) ? "exited with status " + std::to_string(WEXITSTATUS(status))
                                      : "was stopped by a signal";
  log_line(log_, opener_ + " " + how + " while opening " + child.url);
}

void RealBrowser::reap() {
  for (auto it = children_.begin(); it != children_.end();) {
    int status = 0;
    pid_t done = ::waitpid(it->pid, &status, WNOHANG);
    if (done == 0) {
      ++it;
      continue;
    }
    if (done == it->pid) report(*it, status);
    it = children_.erase(it);  // finished, or no longer ours to wait for
  }
}

void RealBrowser::wait_all() {
  for (const auto& child : children_) {
    int status = 0;
    pid_t done;
    do {
      done = ::waitpid(child.pid, &status, 0);
    } while (done < 0 && errno == EINTR);
    if (done == child.pid) report(child, status);
  }
  children_.clear();
}

}  // namespace vm
