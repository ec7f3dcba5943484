// Which interfaces count as a network, and when a change is reported.

#include <ifaddrs.h>
#include <net/if.h>

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/fakes/fake_network.hpp"
#include "platform/desktop/real_network.hpp"

namespace vm {
namespace {

using List = std::vector<NetInterface>;

// A getifaddrs()-style chain built from (name, flags) pairs.
struct Chain {
  // Owns the text that the nodes' ifa_name pointers refer to. The pointers lead into this object's
  // own vectors, so a copied Chain would still point into the original.
  std::vector<std::string> names;
  std::vector<ifaddrs> nodes;
  Chain(std::initializer_list<std::pair<const char*, unsigned>> entries) {
    for (const auto& [name, flags] : entries) {
      names.emplace_back(name);
      ifaddrs node{};
      node.ifa_flags = flags;
      nodes.push_back(node);
    }
    // Linking waits for a second pass because push_back() can move the elements of both vectors.
    // Pointers taken in the first loop could be left dangling.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      nodes[i].ifa_name = names[i].data();
      nodes[i].ifa_next = i + 1 < nodes.size() ? &nodes[i + 1] : nullptr;
    }
  }
  // An empty chain is a null pointer, as an empty linked list is.
  const ifaddrs* head() const { return nodes.empty() ? nullptr : &nodes[0]; }
};

constexpr unsigned kUpRunning = IFF_UP | IFF_RUNNING;

TEST(RealNetwork, AnInterfaceIsActiveWhenUpRunningAndNotTheLoopback) {
  // Six entries give four results: repeated names merge into one, in the order they first appear.
  // The loopback stays inactive although it is up and running.
  Chain chain{{"lo", kUpRunning | IFF_LOOPBACK},
              {"eth0", IFF_UP},            // cable out: up but not running
              {"wlan0", kUpRunning},
              {"eth0", IFF_UP},            // a second address of the same interface
              {"usb0", IFF_RUNNING},       // switched off
              {"wlan0", kUpRunning}};
  EXPECT_EQ(interfaces_from(chain.head()),
            (List{{"lo", false}, {"eth0", false}, {"wlan0", true}, {"usb0", false}}));
  EXPECT_EQ(interfaces_from(nullptr), List{});
}

TEST(RealNetwork, ListsTheMachinesInterfacesOncePerNameWithTheLoopbackInactive) {
  auto list = list_machine_interfaces();
  ASSERT_TRUE(list.has_value());
  std::set<std::string> names;
  for (const auto& i : *list) {
    // insert() gives false in `second` when the name is already in the set.
    EXPECT_TRUE(names.insert(i.name).second) << i.name << " listed twice";
    if (i.name == "lo") {
      EXPECT_FALSE(i.active);
    }
  }
  RealNetwork net;
  // Compares two separate listings, so it relies on the machine's interfaces staying the same
  // between the two calls.
  EXPECT_EQ(net.interfaces(), list);
}

TEST(RealNetwork, PollReportsAChangeOnlyAtItsLookAndOnlyWhenTheListDiffers) {
  // An unavailable list (nullopt) differs from an empty one, so going from one to the other counts
  // as a change.
  std::vector<std::optional<List>> answers{List{{"wlan0", true}}, List{{"wlan0", true}},
                                           List{{"wlan0", false}}, std::nullopt, std::nullopt,
                                           List{}};
  std::size_t next = 0;
  // The 3 is the number of polls per look, so the 18 polls below make 6 looks. The index stops at
  // the last answer, so a look too many would repeat the empty list instead of reading past the
  // end.
  RealNetwork net([&] { return answers[std::min(next++, answers.size() - 1)]; }, 3);
  int changes = 0;
  net.set_change_listener([&] { ++changes; });
  std::vector<int> after_each_look;
  for (int look = 0; look < 6; ++look) {
    for (int i = 0; i < 3; ++i) net.poll();
    after_each_look.push_back(changes);
  }
  // first look sets the baseline; same; down; unavailable; same; empty
  EXPECT_EQ(after_each_look, (std::vector<int>{0, 0, 1, 2, 2, 3}));
  EXPECT_EQ(next, 6u);  // listed once per look, not once per poll
}

TEST(FakeNetwork, SwitchingTellsTheListenerAndChangesTheList) {
  FakeNetwork net;
  EXPECT_EQ(net.interfaces(), (List{{"wlan0", true}}));
  int calls = 0;
  net.set_change_listener([&] { ++calls; });
  net.set_up(false);
  EXPECT_EQ(net.interfaces(), (List{{"wlan0", false}}));
  net.set_up(false);  // no change, no notification
  net.set_unavailable();
  EXPECT_EQ(net.interfaces(), std::nullopt);
  net.set_up(true);
  // Down, unavailable and up are the three changes; the repeated set_up(false) adds none.
  EXPECT_EQ(calls, 3);
  // An empty function removes the listener, so the change that follows is not counted.
  net.set_change_listener({});
  EXPECT_FALSE(net.listening());
  net.set_up(false);
  EXPECT_EQ(calls, 3);
}

TEST(FakeNetwork, AListenerMayReplaceItselfWhileRunning) {
  FakeNetwork net;
  int first = 0, second = 0;
  // The listener being replaced is the one still running, so the fake has to keep it alive until
  // it returns. The first change reaches only the old listener and the second only the new one.
  net.set_change_listener([&] {
    ++first;
    net.set_change_listener([&] { ++second; });
  });
  net.set_up(false);
  net.set_up(true);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace vm
