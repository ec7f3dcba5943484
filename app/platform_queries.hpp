#pragma once
// Queries about the pretend device around the game: the level stores, the
// browser, whether the app ended, adverts on screen and the button sound.

#include <optional>

#include "app/answer.hpp"
#include "app/script.hpp"

namespace vm {
class FakeAds;
class FakeAppServices;
class FakeBrowser;
class FakeSound;
class StoreProvider;
}  // namespace vm

namespace vm::app {

struct DeviceView {
  StoreProvider& stores;
  const FakeBrowser& browser;
  const FakeAppServices& app;
  const FakeAds& ads;
  const FakeSound& sound;
};

// nullopt when `q` is not one of these queries.
std::optional<Answer> answer_device_query(const Query& q, const DeviceView& device);

// "store NAME KEY" answers compact JSON; a value written with other spacing
// or number forms ("[1, 2.0]") still matches. Other values match as text.
bool values_match(const Query& q, const std::string& actual, const std::string& expected);

}  // namespace vm::app
