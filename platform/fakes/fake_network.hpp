#pragma once
// A network the tests and the automation driver switch by hand. Every
// change of the list notifies the listener at once, as the real one would
// at its next look.

#include "platform/services/network.hpp"

namespace vm {

class FakeNetwork : public Network {
 public:
  FakeNetwork() : list_(std::vector<NetInterface>{{"wlan0", true}}) {}

  std::optional<std::vector<NetInterface>> interfaces() override { return list_; }
  void set_change_listener(std::function<void()> listener) override {
    listener_ = std::move(listener);
  }

  // Up: one active "wlan0"; down: the same interface, inactive.
  void set_up(bool up) { set_interfaces(std::vector<NetInterface>{{"wlan0", up}}); }
  // The platform cannot list interfaces at all.
  void set_unavailable() { set_interfaces(std::nullopt); }
  void set_interfaces(std::optional<std::vector<NetInterface>> list);
  // Notifies the listener without a change, as a platform may.
  void notify();

  bool listening() const { return static_cast<bool>(listener_); }
  int notifications() const { return notifications_; }

 private:
  std::optional<std::vector<NetInterface>> list_;
  std::function<void()> listener_;
  int notifications_ = 0;
};

}  // namespace vm
