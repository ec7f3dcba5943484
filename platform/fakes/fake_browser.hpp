#pragma once
// Records the addresses the game opens, refusing the same ones the real
// browser refuses.

#include <string>
#include <vector>

#include "platform/services/browser.hpp"

namespace vm {

class FakeBrowser : public Browser {
 public:
  bool open(const std::string& url) override;

  // The last address opened, "none" before the first.
  const std::string& last() const { return last_; }
  const std::vector<std::string>& opened() const { return opened_; }
  const std::vector<std::string>& refused() const { return refused_; }
  // Makes every later open fail, as a desktop without a browser would.
  void set_fails(bool fails) { fails_ = fails; }

 private:
  std::string last_ = "none";
  std::vector<std::string> opened_;
  std::vector<std::string> refused_;
  bool fails_ = false;
};

}  // namespace vm
