#pragma once
// App services of the desktop window: the screen saver stands in for the
// phone's screen timeout, and ending the app means leaving the window loop,
// which reads should_quit() every tick.

#include "platform/services/app_services.hpp"

namespace vm {

class DesktopAppServices : public AppServices {
 public:
  // Only acts while SDL's video is running: without a window there is no
  // screen to keep awake.
  void keep_awake(bool on) override;
  void end_app() override { ended_ = true; }
  bool ended() const override { return ended_; }
  bool should_quit() const { return ended_; }

 private:
  bool ended_ = false;
};

}  // namespace vm
