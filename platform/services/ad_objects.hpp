#pragma once
// What every advertising service's advert objects share, whichever network
// stands behind them: how a listener is called, how far a banner has come,
// and which load request an answer belongs to.

#include <utility>

namespace vm {

// Calls `listener` when one is set. It runs on a copy: a listener may set
// the object's listeners anew while it runs.
template <typename Fn, typename... Args>
void call_listener(const Fn& listener, Args&&... args) {
  if (listener) {
    auto copy = listener;
    copy(std::forward<Args>(args)...);
  }
}

// A banner is drawn only once it has been asked to show and has something
// loaded, as a real banner view is, and never after it is destroyed.
struct BannerProgress {
  bool shown = false;  // show() was asked
  bool loaded = false;
  bool destroyed = false;
  bool visible() const { return shown && loaded && !destroyed; }
};

// The load request under way. A newer request, or the object's end, makes
// the answer to an older one void.
class LoadTicket {
 public:
  int next() { return ++current_; }
  bool current(int request) const { return request == current_; }
  void drop() { ++current_; }

 private:
  int current_ = 0;
};

}  // namespace vm
