#include "platform/fakes/fake_network.hpp"

namespace vm {

void FakeNetwork::set_interfaces(std::optional<std::vector<NetInterface>> list) {
  if (list == list_) return;
  list_ = std::move(list);
  notify();
}

void FakeNetwork::notify() {
  ++notifications_;
  // A copy, so that a listener which replaces itself is not destroyed while it runs.
  if (auto listener = listener_) listener();
}

}  // namespace vm
