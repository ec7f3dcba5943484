/*
 * Refuses an address that fails openable_url() before SDL sees it, and turns both a refusal and an
 * SDL error into a log line and a false result.
 */
#include "platform/desktop/real_browser.hpp"

#include <SDL_error.h>
#include <SDL_misc.h>

namespace vm {

RealBrowser::RealBrowser(LogFn log) : log_(std::move(log)) {}

bool RealBrowser::open(const std::string& url) {
  std::string why;
  if (!openable_url(url, &why)) {
    log_line(log_, "not opening \"" + printable(url) + "\": " + why);
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    log_line(log_, "could not open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace vm
