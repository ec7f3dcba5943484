// Banner, interstitial and rewarded video through the advertising service,
// their continuations, and the level-complete sequence on the advert clip.
//
// The game never waits for an advert: every interstitial shown is followed,
// 700 ms later, by continuations that test the screen they find.
#include "shell/art_contract.hpp"
#include "shell/main_class.hpp"
#include "shell/screens.hpp"

namespace vm::shell {

bool MainClass::advertising_available() const { return platform_.ads.admob_supported(); }

void MainClass::AdMobExample() {
  AdsService& ads = platform_.ads;
  if (!ads.is_supported() || !ads.admob_supported()) return;
  ads.set_up_admob();
  // The listener is set before initialise() so that the answer cannot come before there is anyone
  // to hear it. It captures a raw this, hence the test of the owner first.
  ads.set_initialised_listener([this, alive = owner()] {
    if (!alive.expired()) initialisedHandler();
  });
  ads.initialise();
}

void MainClass::initialisedHandler() {
  preloadInterstitialAd();
  preloadRewardAd();
}

// ---------------------------------------------------------------- banner

void MainClass::banner_new() {
  AdsService& ads = platform_.ads;
  if (!ads.is_supported()) return;
  std::shared_ptr<BannerView> view = ads.create_banner();
  // When no new banner can be made, the method leaves here and the one already on screen stays.
  if (!view) return;
  if (_adView) _adView->destroy();  // one banner on screen at a time
  _adView = view;
  BannerListeners listener;
  listener.loaded = [] {};
  listener.error = [this, alive = owner()](const std::string& why) {
    if (!alive.expired()) log("banner error: " + why);
  };
  view->set_listeners(std::move(listener));
  view->set_unit_id(settings_.banner_unit);
  view->set_adaptive_size();
  view->place_bottom_centre();
  view->load();
  view->show();
}

void MainClass::destroyAd() {
  if (!_adView) return;
  _adView->destroy();
  _adView.reset();
}

// ---------------------------------------------------------------- interstitial

void MainClass::preloadInterstitialAd() { createInterstitial(); }

// The advert object and its listeners are made once and then reused; each further call only asks
// it to load again. After disposeInterstitial() has dropped the object, the next call builds a new
// one.
void MainClass::createInterstitial() {
  AdsService& ads = platform_.ads;
  if (!ads.is_supported() || !ads.interstitials_supported()) return;
  if (!_interstitial) {
    _interstitial = ads.create_interstitial();
    if (!_interstitial) return;
    _interstitial->set_unit_id(settings_.interstitial_unit);
    InterstitialListeners listener;
    const Owner alive = owner();
    listener.loaded = [] {};
    listener.error = [this, alive](const std::string& why) {
      if (!alive.expired()) log("interstitial error: " + why);
    };
    listener.shown = [] {};
    listener.failed_to_show = [this, alive](const std::string& why) {
      if (!alive.expired()) log("interstitial failed to show: " + why);
    };
    listener.dismissed = [this, alive] {
      if (!alive.expired()) log("interstitial dismissed");
    };
    _interstitial->set_listeners(std::move(listener));
  }
  _interstitial->load();
}

// True means that the continuations are scheduled, not that an advert appeared: with nothing
// loaded, show() is skipped and the game still moves on after 700 ms. On false nothing is
// scheduled, and the caller's own path has to carry the game further.
bool MainClass::showPendingInterstitial() {
  if (!advertising_available() || keys_.isBackground || flags_.GAME_DEACTIVE) return false;
  ad_.adStatus = true;
  if (_interstitial && _interstitial->is_loaded()) _interstitial->show();
  ad_.OnAdComplete = true;
  later(700, "showPendingInterstitial_continue", [this] {
    // Both are called without knowing which screen asked for the advert; each tests the screen and
    // its own flag and does nothing when they do not fit.
    PlayGoFun();
    FinalPlayGoFun();
  });
  return true;
}

void MainClass::disposeInterstitial() {
  // Both flags are raised even when there is no advert to destroy; InterstitialAdFun() or the
  // level select page reads addisposed later and preloads again.
  ad_.addisposed = true;
  ad_.OnAdComplete = true;
  if (advertising_available() && _interstitial) {
    _interstitial->destroy();
    _interstitial.reset();
  }
}

void MainClass::InterstitialAdFun() {
  Main_EnabledFunc();
  if (ad_.OnAdComplete) {
    ad_.OnAdComplete = false;
    preloadInterstitialAd();
  }
  if (ad_.addisposed) {
    ad_.addisposed = false;
    preloadInterstitialAd();
  }
}

// Handles two ways out after an interstitial: from the loader to the title, and from a level
// through ETween1(). Counted from showPendingInterstitial(), the title comes after 700 + 700 =
// 1400 ms and the exit step after 700 + 500 = 1200 ms.
void MainClass::PlayGoFun() {
  ClipPtr loader = find("mainloadmc");
  if (on_screen(kLoaderScreen) && keys_.onLoaderStart && loader && loader->current_label() == "a4") {
    later(700, "PlayGoFun_title", [this] {
      // The loader may have reached its end meanwhile: then this way out
      // finds the loader screen gone and does nothing.
      if (!on_screen(kLoaderScreen)) return;
      ad_.OnAdComplete = false;
      ad_.adStatus = false;
      keys_.OnLoaderComplete = false;
      root()->goto_and_stop(kTitleScreen);
    });
  }
  if (on_screen(kGameScreen) && ad_.ExitAdShow) {
    // Cleared at once rather than in the delayed step, so a second call during the 500 ms does not
    // schedule another exit.
    ad_.ExitAdShow = false;
    ad_.OnAdComplete = false;
    ad_.adStatus = false;
    later(500, "PlayGoFun_exit", [this] { ETween1(); });
  }
}

void MainClass::FinalPlayGoFun() {
  if (!on_screen(kGameScreen) || !ad_.FinalAdShow) return;
  later(700, "FinalPlayGoFun_final", [this] {
    // The player may have left the game screen during the wait; then the advert clip and the flags
    // are left as they are.
    if (!on_screen(kGameScreen)) return;
    if (ClipPtr advert = find("nMc")) {
      advert->set_visible(false);
      advert->goto_and_stop("a1");
    }
    ad_.OnAdComplete = false;
    ad_.adStatus = false;
    keys_.OnLoaderComplete = false;
    ad_.FinalAdShow = false;
    show_final_page();
  });
}

// ---------------------------------------------------------------- rewarded video

void MainClass::preloadRewardAd() { createRewardAd(); }

// Follows the same pattern as createInterstitial(): build once, load on each call. The shown and
// dismissed listeners keep LevelAdShow true while the video is up, and Yes_Tween() refuses to
// unlock during that time.
void MainClass::createRewardAd() {
  AdsService& ads = platform_.ads;
  if (!advertising_available() || !ads.rewarded_supported()) return;
  if (!_rewardedVideoAd) {
    _rewardedVideoAd = ads.create_rewarded();
    if (!_rewardedVideoAd) return;
    _rewardedVideoAd->set_unit_id(settings_.rewarded_unit);
    RewardedListeners listener;
    const Owner alive = owner();
    listener.loaded = [] {};
    listener.error = [this, alive](const std::string& why) {
      if (!alive.expired()) log("rewarded video error: " + why);
    };
    listener.shown = [this, alive] {
      if (!alive.expired()) ad_.LevelAdShow = true;
    };
    listener.dismissed = [this, alive] {
      if (!alive.expired()) ad_.LevelAdShow = false;
    };
    _rewardedVideoAd->set_listeners(std::move(listener));
  }
  _rewardedVideoAd->load();
}

void MainClass::showPendingReward() {
  // Without a loaded video this does nothing and does not tell the caller.
  if (_rewardedVideoAd && _rewardedVideoAd->is_loaded()) _rewardedVideoAd->show();
}

// ---------------------------------------------------------------- level-complete sequence

void MainClass::GAME_AD_FUN() {
  // Finds the advert clip and hooks its two labels: "a1" is the resting state, "a2" starts the
  // sequence. The steps of the inner clip are hooked later, when "a2" is reached.
  ADSCLIP = find("nMc");
  if (!ADSCLIP) return;
  ADSCLIP->goto_and_stop("a1");
  bind(ADSCLIP, "a1", "ADSCLIP_1", &MainClass::ADSCLIP_1);
  bind(ADSCLIP, "a2", "ADSCLIP_2", &MainClass::ADSCLIP_2);
}

void MainClass::ADSCLIP_1() {
  if (ADSCLIP) ADSCLIP->goto_and_stop("a1");
}

void MainClass::ADSCLIP_2() {
  if (!ADSCLIP) return;
  ADSCLIP->goto_and_stop("a2");
  // The inner clip is looked up after the jump to "a2" and its hooks are bound on each arrival, so
  // they belong to the instance found there.
  ADS_SUBCLIP = ADSCLIP->child("ins");
  if (!ADS_SUBCLIP) return;
  bind(ADS_SUBCLIP, "a1", "ADS_SUBCLIP_1", &MainClass::ADS_SUBCLIP_1);
  bind(ADS_SUBCLIP, "a2", "ADS_SUBCLIP_2", &MainClass::ADS_SUBCLIP_2);
  bind(ADS_SUBCLIP, "a3", "ADS_SUBCLIP_3", &MainClass::ADS_SUBCLIP_3);
  bind(ADS_SUBCLIP, "a4", "ADS_SUBCLIP_4", &MainClass::ADS_SUBCLIP_4);
}

void MainClass::ADS_SUBCLIP_1() {
  if (ADS_SUBCLIP) ADS_SUBCLIP->goto_and_stop("a1");
}

void MainClass::ADS_SUBCLIP_2() {
  // Arms show_final_page() for one use. It must be set before the clip plays on, because both
  // paths to the final page test it.
  final_page_due_ = true;
  Main_DisabledFunc();
  ad_.FinalAdShow = true;
  show_escape_line();
  if (ADS_SUBCLIP) ADS_SUBCLIP->play();
}

// The escape card tells how the level just escaped opens onto the outside;
// a level without a line of its own keeps the card's line from the art.
void MainClass::show_escape_line() {
  ClipPtr card = ADS_SUBCLIP ? ADS_SUBCLIP->child("card") : nullptr;
  if (!card || !card->has_text_field(kEscapeLineField)) return;
  const flow::LevelController* l = current_level();
  std::string line = l ? l->escape_line() : std::string();
  if (line.empty()) {
    // The art's own text is looked up and written back, not merely left alone, so that a line set
    // for an earlier level cannot remain on the card.
    for (const art::Shape& s : card->symbol().shapes)
      if (s.kind == art::ShapeKind::Text && s.name == kEscapeLineField) line = s.text;
  }
  card->set_text(kEscapeLineField, std::move(line));
}

void MainClass::ADS_SUBCLIP_3() {
  // The result is ignored, because the inner clip reaches "a4" by itself and shows the final page
  // from there if no interstitial continuation has done so.
  if (!keys_.isBackground && !keys_.BackPressed && !flags_.GAME_DEACTIVE) showPendingInterstitial();
}

void MainClass::ADS_SUBCLIP_4() {
  // Lifts the lock taken in ADS_SUBCLIP_2(), and does so even when the final page has already been
  // shown by the other path.
  Main_EnabledFunc();
  if (ADS_SUBCLIP) ADS_SUBCLIP->goto_and_stop("a4");
  if (ADSCLIP) ADSCLIP->goto_and_stop("a1");
  show_final_page();
  InterstitialAdFun();
}

// Both the inner clip's end and the interstitial's continuation lead to the
// final page; only the first of them shows it, so a player who has already
// moved on from the final page is not thrown back to it.
void MainClass::show_final_page() {
  if (!final_page_due_) return;
  // Cleared before the level is called, so the second path finds it false. It is used up even when
  // there is no current level.
  final_page_due_ = false;
  if (flow::LevelController* l = current_level()) {
    l->REMOVE_LIST();
    l->FINAL_PAGE_FUN();
  }
}

// Looks the clip up afresh instead of using ADSCLIP, so it answers false when the present screen
// has no advert clip.
bool MainClass::advert_clip_running() const {
  ClipPtr advert = find("nMc");
  return advert && advert->current_label() == "a2";
}

}  // namespace vm::shell
