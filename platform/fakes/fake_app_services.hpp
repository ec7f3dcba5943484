#pragma once
// Records the game's requests to the app, for tests and the driver.

#include "platform/services/app_services.hpp"

namespace vm {

class FakeAppServices : public AppServices {
 public:
  void keep_awake(bool on) override {
    awake_ = on;
    ++keep_awake_calls_;
  }
  void end_app() override {
    ended_ = true;
    ++end_calls_;
  }
  bool ended() const override { return ended_; }

  bool awake() const { return awake_; }
  int keep_awake_calls() const { return keep_awake_calls_; }
  int end_calls() const { return end_calls_; }

 private:
  bool awake_ = false;
  bool ended_ = false;
  int keep_awake_calls_ = 0;
  int end_calls_ = 0;
};

}  // namespace vm
