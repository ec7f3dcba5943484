#pragma once
// Opens addresses with SDL_OpenURL: the desktop's opener on a computer
// (started directly with the address as its one argument, never through a
// shell, so nothing in an address can become a command), the system's
// browser on a phone or the web. Only addresses that pass openable_url()
// are handed on; a refused or failed one is logged.

#include <string>

#include "platform/services/browser.hpp"
#include "platform/services/log.hpp"

namespace vm {

class RealBrowser : public Browser {
 public:
  explicit RealBrowser(LogFn log);

  bool open(const std::string& url) override;

 private:
  LogFn log_;
};

}  // namespace vm
