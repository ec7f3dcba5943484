#include "platform/desktop/real_network.hpp"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

namespace vm {

namespace {

bool is_active(unsigned flags) {
  return (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
}

}  // namespace

std::vector<NetInterface> interfaces_from(const ifaddrs* list) {
  std::vector<NetInterface> out;
  for (const ifaddrs* a = list; a; a = a->ifa_next) {
    if (!a->ifa_name) continue;
    // getifaddrs gives one entry per address; the flags belong to the
    // interface, so any entry answers for it.
    auto same = [&](const NetInterface& n) { return n.name == a->ifa_name; };
    auto it = std::find_if(out.begin(), out.end(), same);
    if (it == out.end()) out.push_back({a->ifa_name, is_active(a->ifa_flags)});
    else it->active = it->active || is_active(a->ifa_flags);
  }
  return out;
}

std::optional<std::vector<NetInterface>> list_machine_interfaces() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return std::nullopt;
  auto out = interfaces_from(list);
  ::freeifaddrs(list);
  return out;
}

RealNetwork::RealNetwork(InterfaceLister lister, int poll_every)
    : lister_(std::move(lister)), poll_every_(std::max(1, poll_every)) {}

void RealNetwork::poll() {
  if (++polls_ < poll_every_) return;
  polls_ = 0;
  auto now = lister_();
  bool first = !last_.has_value();
  bool changed = !first && *last_ != now;
  last_ = std::move(now);
  if (!changed) return;
  if (auto listener = listener_) listener();  // a copy: the listener may replace itself
}

}  // namespace vm
