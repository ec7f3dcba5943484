#pragma once
// Opens addresses with the desktop's opener ("xdg-open", or "open" on
// macOS), started directly with the address as its one argument, never
// through a shell, so nothing in an address can become a command. The game
// does not wait for the opener; finished ones are collected at the next
// open() or reap(), and a failed one is logged.

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/services/browser.hpp"
#include "platform/services/log.hpp"

namespace vm {

std::string default_opener();

class RealBrowser : public Browser {
 public:
  // `opener` is looked up on PATH unless it holds a '/'.
  explicit RealBrowser(LogFn log, std::string opener = default_opener());
  ~RealBrowser() override;
  RealBrowser(const RealBrowser&) = delete;
  RealBrowser& operator=(const RealBrowser&) = delete;

  bool open(const std::string& url) override;
  // Collects openers that have finished, without waiting.
  void reap();
  // Waits for every opener started so far.
  void wait_all();
  std::size_t running() const { return children_.size(); }

 private:
  struct Child {
    pid_t pid;
    std::string url;
  };
  bool spawn(const std::string& url, pid_t* pid);
  void report(const Child& child, int status);

  LogFn log_;
  std::string opener_;
  std::vector<Child> children_;
};

}  // namespace vm
