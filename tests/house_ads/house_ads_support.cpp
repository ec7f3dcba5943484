/*
 * Supplies the art packs and the rig that the house-advert tests run on. A rig joins a stage and
 * the advert service on one pack and one scheduler. Pointer events are offered to the adverts and
 * queued for the stage when refused, and time moves for both through ticks(). Adverts made through
 * the rig write their notices into `heard`, in order, while presses that reach the stage's root
 * are counted.
 */
#include "tests/house_ads/house_ads_support.hpp"

#include <stdexcept>

#include "platform/art_loader.hpp"

namespace vm::test {

const art::Pack& game_pack() {
  // Loaded once, on first use, and kept until the program ends, so the reference stays valid for
  // every rig.
  static const art::Pack pack = [] {
    auto result = art::load_pack(std::string(VELLMOOR_ASSET_DIR) + "/game");
    if (!result.ok()) throw std::runtime_error("default art pack does not load: " + result.errors.front());
    return *result.pack;
  }();
  return pack;
}

art::Pack pack_of(const std::string& symbols_json) {
  const std::string text = R"({"format": 1, "root": "Root", "symbols": {
      "Root": {"items": [{"shape": "rect", "w": 800, "h": 480, "fill": "#142231"}]})" +
                           std::string(symbols_json.empty() ? "" : ", ") + symbols_json + "}}";
  auto result = art::load_pack_from_string(text, "test.json", ".");
  if (!result.ok()) throw std::runtime_error("test pack does not load: " + result.errors.front());
  return *result.pack;
}

AdsRig::AdsRig(bool enabled, const art::Pack& pack) : stage(pack) {
  // Made in the body because it needs the stage's scheduler and context.
  ads = std::make_unique<HouseAds>(pack, stage.scheduler(), stage.context(), enabled, logged.fn());
  stage.root()->on(PointerKind::Press, "count", [this](Clip&) { ++stage_presses; });
}

void AdsRig::ticks(int n) {
  for (int i = 0; i < n; ++i) {
    stage.tick();
    // A test may have dropped the service, and the stage must tick on without it.
    if (ads) ads->tick();
  }
}

bool AdsRig::pointer(PointerAction action, Point p) {
  if (ads && ads->handle_pointer(action, p)) return true;
  stage.queue_pointer(action, p);
  return false;
}

void AdsRig::tap(Point p) {
  pointer(PointerAction::Down, p);
  pointer(PointerAction::Up, p);
  ticks(1);
}

AdNotice AdsRig::note(std::string what) {
  // The notice keeps a pointer to the rig, so the rig has to stay in place while the notice can
  // still be called.
  return [this, what] { heard.push_back(what); };
}

AdErrorNotice AdsRig::error_note(std::string what) {
  return [this, what](const std::string& e) { heard.push_back(what + ": " + e); };
}

std::shared_ptr<Interstitial> AdsRig::interstitial(const std::string& unit) {
  auto i = ads->create_interstitial();
  i->set_listeners({note("loaded"), error_note("error"), note("shown"), error_note("failed to show"),
                    note("dismissed")});
  i->set_unit_id(unit);
  return i;
}

std::shared_ptr<RewardedVideo> AdsRig::rewarded(const std::string& unit) {
  auto r = ads->create_rewarded();
  r->set_listeners({note("loaded"), error_note("error"), note("shown"), note("dismissed")});
  r->set_unit_id(unit);
  return r;
}

std::shared_ptr<BannerView> AdsRig::banner(const std::string& unit) {
  auto b = ads->create_banner();
  b->set_listeners({note("banner loaded"), error_note("banner error")});
  b->set_unit_id(unit);
  b->set_adaptive_size();
  b->place_bottom_centre();
  return b;
}

const Clip* AdsRig::overlay() const {
  // Whatever is not the banner counts as the full-screen advert, so a banner may be on screen
  // beside it.
  for (const Clip* c : ads->layers())
    if (c->symbol().name != "HouseBanner") return c;
  return nullptr;
}

Point AdsRig::close_centre() const {
  const Clip* o = overlay();
  if (!o) throw std::logic_error("no advert on screen");
  // A 40 by 40 button at 740, 10 gives 760, 30.
  const Rect r = o->child("closeBtn")->bounds();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

std::vector<std::string> AdsRig::layer_symbols() const {
  std::vector<std::string> out;
  for (const Clip* c : ads->layers()) out.push_back(c->symbol().name);
  return out;
}

}  // namespace vm::test
