#pragma once
// The device's network interfaces, for the game's "is there a network?"
// check, and a notification when they change.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vm {

struct NetInterface {
  std::string name;
  bool active = false;  // up, running and not the loopback
  bool operator==(const NetInterface&) const = default;
};

class Network {
 public:
  virtual ~Network() = default;
  // In the platform's order; none when the platform cannot list them.
  virtual std::optional<std::vector<NetInterface>> interfaces() = 0;
  // One listener; setting another replaces it, an empty function removes it.
  // It runs on the game's thread, from poll() or from a fake's setter.
  virtual void set_change_listener(std::function<void()> listener) = 0;
  // Called once per tick by the app loop.
  virtual void poll() {}
};

}  // namespace vm
