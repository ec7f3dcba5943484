#pragma once
// The symbols the house adverts are drawn from, found and checked once when
// the service starts. An advert that could not be closed would trap the
// player, so art without a usable close control turns the service off.

#include <optional>
#include <string>
#include <vector>

#include "platform/art.hpp"

namespace vm {

struct HouseArt {
  const art::Symbol* banner = nullptr;
  const art::Symbol* interstitial = nullptr;
  const art::Symbol* rewarded = nullptr;
};

inline constexpr const char* kHouseBannerSymbol = "HouseBanner";
inline constexpr const char* kHouseInterstitialSymbol = "HouseInterstitial";
inline constexpr const char* kHouseRewardedSymbol = "HouseRewarded";
inline constexpr const char* kHouseCloseButton = "closeBtn";

// The three symbols, or none with one message per thing wrong in `problems`.
std::optional<HouseArt> find_house_art(const art::Pack& pack, std::vector<std::string>& problems);

}  // namespace vm
