/*
 * Answers script queries about the pretend device by looking the query name up in a table of
 * functions. A name outside the table gives nullopt, which differs from an error Answer: the first
 * means "not mine", the second "mine, but it failed". values_match then compares an answer with
 * the expected text, loosely only for stored values.
 */
#include "app/platform_queries.hpp"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/fakes/fake_ads.hpp"
#include "platform/fakes/fake_app_services.hpp"
#include "platform/fakes/fake_browser.hpp"
#include "platform/fakes/fake_sound.hpp"
#include "platform/services/store.hpp"

namespace vm::app {
namespace {

// What the button sound is registered as in the art.
constexpr const char* kButtonSound = "Button";

Answer store_query(const Query& q, const DeviceView& device) {
  // Reads the first argument unchecked, so the caller must have made sure that a store query has
  // one.
  const std::string& name = q.args[0];
  if (!valid_store_name(name)) return Answer::error("'" + name + "' is not a store name (letters, digits, _ and - only)");
  std::shared_ptr<Store> store = device.stores.open(name);
  if (!store) return Answer::error("store '" + name + "' cannot be opened");
  if (q.args.size() == 1) return Answer::value(store->size() == 0 ? "empty" : "record");
  // A missing key answers the bare word none. A stored text "none" is dumped with its quotes, so
  // the two stay apart.
  const nlohmann::json* v = store->get(q.args[1]);
  return Answer::value(v ? v->dump() : "none");
}

using QueryFn = std::function<Answer(const Query&, const DeviceView&)>;

const std::map<std::string, QueryFn>& table() {
  static const std::map<std::string, QueryFn> t = {
      {"store", store_query},
      {"browser", [](const Query&, const DeviceView& d) { return Answer::value(d.browser.last()); }},
      {"exited", [](const Query&, const DeviceView& d) { return Answer::value(d.app.ended() ? "true" : "false"); }},
      {"banner", [](const Query&, const DeviceView& d) { return Answer::value(d.ads.banner_shown() ? "shown" : "none"); }},
      {"advert", [](const Query&, const DeviceView& d) { return Answer::value(d.ads.advert_on_screen()); }},
      {"sounds",
       [](const Query&, const DeviceView& d) { return Answer::value(std::to_string(d.sound.play_count(kButtonSound))); }},
  };
  return t;
}

}  // namespace

std::optional<Answer> answer_device_query(const Query& q, const DeviceView& device) {
  auto it = table().find(q.name);
  if (it == table().end()) return std::nullopt;
  return it->second(q, device);
}

bool values_match(const Query& q, const std::string& actual, const std::string& expected) {
  if (actual == expected) return true;
  // Only the form with a key answers JSON; without one the answer is a plain word.
  if (q.name != "store" || q.args.size() != 2 || actual == "none") return false;
  // With exceptions turned off, bad JSON gives a discarded value, which counts as no match.
  // Comparing parsed values ignores key order: {"b":1,"a":2} matches {"a":2,"b":1}.
  nlohmann::json want = nlohmann::json::parse(expected, nullptr, false);
  nlohmann::json have = nlohmann::json::parse(actual, nullptr, false);
  return !want.is_discarded() && !have.is_discarded() && want == have;
}

}  // namespace vm::app
