#pragma once
// The machine's interfaces through getifaddrs(). There is no portable
// change notification, so poll() lists them again every `poll_every` calls
// (once a second at the logic tick) and reports a difference.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/services/network.hpp"

struct ifaddrs;

namespace vm {

using InterfaceLister = std::function<std::optional<std::vector<NetInterface>>()>;

// One entry per interface name, in order of first appearance.
std::vector<NetInterface> interfaces_from(const ifaddrs* list);
std::optional<std::vector<NetInterface>> list_machine_interfaces();

class RealNetwork : public Network {
 public:
  static constexpr int kPollEvery = 30;

  explicit RealNetwork(InterfaceLister lister = list_machine_interfaces,
                       int poll_every = kPollEvery);

  std::optional<std::vector<NetInterface>> interfaces() override { return lister_(); }
  void set_change_listener(std::function<void()> listener) override {
    listener_ = std::move(listener);
  }
  void poll() override;

 private:
  InterfaceLister lister_;
  int poll_every_;
  int polls_ = 0;
  std::optional<std::optional<std::vector<NetInterface>>> last_;  // outer: not looked yet
  std::function<void()> listener_;
};

}  // namespace vm
