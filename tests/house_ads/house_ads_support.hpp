#pragma once
// A stage on the default art pack with the house-advert service beside it,
// wired as the app wires them: pointer events go to the adverts first and
// reach the stage only when no advert takes them.

#include <memory>
#include <string>
#include <vector>

#include "platform/art.hpp"
#include "platform/desktop/house_ads.hpp"
#include "platform/stage.hpp"
#include "tests/services/log_capture.hpp"

namespace vm::test {

const art::Pack& game_pack();

// A pack of `symbols_json` (the inside of a "symbols" object) under a plain root.
art::Pack pack_of(const std::string& symbols_json);

using Heard = std::vector<std::string>;

class AdsRig {
 public:
  explicit AdsRig(bool enabled = true, const art::Pack& pack = game_pack());

  Stage stage;
  Logged logged;
  std::unique_ptr<HouseAds> ads;
  Heard heard;
  int stage_presses = 0;  // presses that reached the stage's clips

  // Both the stage and the adverts move on, as the app's loop does.
  void ticks(int n);
  // Offers an event to the adverts, then to the stage; true when an advert took it.
  bool pointer(PointerAction action, Point p);
  // A tap (down and up at one point), then a tick for the stage to handle it.
  void tap(Point p);

  std::shared_ptr<Interstitial> interstitial(const std::string& unit = "unit-i");
  std::shared_ptr<RewardedVideo> rewarded(const std::string& unit = "unit-r");
  std::shared_ptr<BannerView> banner(const std::string& unit = "unit-b");

  // The full-screen advert drawn, or null.
  const Clip* overlay() const;
  // Centre of the close control of the advert on screen.
  Point close_centre() const;
  std::vector<std::string> layer_symbols() const;

 private:
  AdNotice note(std::string what);
  AdErrorNotice error_note(std::string what);
};

// Ticks from a request to its answer.
constexpr int kLoadTicks = HouseAds::kLoadMs * kTicksPerSecond / 1000;

}  // namespace vm::test
