#pragma once
// Values the game must not build in: advert unit identifiers and the
// addresses it opens in the browser. Built-in defaults; a JSON file given
// with --config replaces any of them:
//
//   {
//     "bannerUnitId": "...", "interstitialUnitId": "...", "rewardedUnitId": "...",
//     "privacyPolicyUrl": "https://...",
//     "walkthroughUrls": ["https://... level 1", "... level 2", "... level 3"]
//   }
//
// Keys left out keep their default; an unknown key is an error so that a
// misspelt key does not silently leave the default in place.

#include <array>
#include <optional>
#include <string>

namespace vm::app {

struct Config {
  std::string banner_unit_id;
  std::string interstitial_unit_id;
  std::string rewarded_unit_id;
  std::string privacy_policy_url;
  std::array<std::string, 3> walkthrough_urls;  // level 1, 2, 3

  // Walkthrough page of a level (1..3); empty for any other number.
  std::string walkthrough_url(int level) const;
};

Config default_config();

struct ConfigResult {
  std::optional<Config> config;  // set exactly when error is empty
  std::string error;             // names the file and the key at fault
};

ConfigResult load_config(const std::string& file);
// `label` names the text in messages.
ConfigResult parse_config(const std::string& json_text, const std::string& label);

}  // namespace vm::app
