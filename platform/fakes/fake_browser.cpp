/*
 * Sorts each requested address into opened or refused; only opened ones reach last().
 */
#include "platform/fakes/fake_browser.hpp"

namespace vm {

bool FakeBrowser::open(const std::string& url) {
  if (fails_ || !openable_url(url)) {
    refused_.push_back(url);
    return false;
  }
  opened_.push_back(url);
  last_ = url;
  return true;
}

}  // namespace vm
