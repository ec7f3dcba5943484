#pragma once
// Opening a web address in the device's browser, outside the game.

#include <string>

namespace vm {

class Browser {
 public:
  virtual ~Browser() = default;
  // False when the address is refused (see openable_url) or the browser
  // could not be started; the game goes on either way.
  virtual bool open(const std::string& url) = 0;
};

// Only plain web addresses are opened: "http://" or "https://" (any case)
// followed by a host, with no spaces or control characters, at most 4096
// bytes. Anything else (javascript:, file:, a command line) is refused,
// with the reason in `why`.
bool openable_url(const std::string& url, std::string* why = nullptr);

// The address as it can safely go into a log line: control characters shown as '?'.
std::string printable(const std::string& text);

}  // namespace vm
