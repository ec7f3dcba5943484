#pragma once
// The root controller: the behaviour of the root clip. It leads the player
// through the five screens (loader, title, instructions, level select, game),
// owns every advert call, the button sound, the one input lock and the flags
// the levels share, and answers the app's life cycle and the device keys.
//
// Its operations keep the names the level designers and testers know them by
// (the names hooks and handlers are bound and traced under).

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/level_controller.hpp"
#include "flow/root_access.hpp"
#include "platform/callback.hpp"
#include "platform/clip.hpp"
#include "platform/input.hpp"
#include "platform/scheduler.hpp"
#include "platform/services/ads.hpp"
#include "platform/services/app_services.hpp"
#include "platform/services/browser.hpp"
#include "platform/services/sound.hpp"
#include "platform/stage.hpp"

namespace vm::shell {

// Values that come from configuration rather than code.
struct ShellSettings {
  std::string banner_unit;
  std::string interstitial_unit;
  std::string rewarded_unit;
  std::string privacy_url;
  // Walkthrough addresses by level, 1 to 3; index 0 stays empty.
  std::array<std::string, 4> walkthrough;
};

struct ShellPlatform {
  Stage& stage;
  Sound& sound;
  Browser& browser;
  AppServices& app;
  AdsService& ads;
  std::function<void(const std::string&)> log;  // the debug log
};

// Makes the level controller of level 1..3 on its level clip.
using LevelFactory =
    std::function<std::unique_ptr<flow::LevelController>(int level, ClipPtr level_clip, flow::RootAccess& root)>;

class MainClass : public flow::RootAccess {
 public:
  MainClass(ShellPlatform platform, ShellSettings settings, LevelFactory levels);
  ~MainClass() override;
  MainClass(const MainClass&) = delete;
  MainClass& operator=(const MainClass&) = delete;

  // The root clip is on the display: start-up.
  void StageInit();

  // ---- platform notifications
  void handleActivate();
  void handleDeactivate();
  void onResume();
  // The app was invoked: nothing more to do once it runs.
  void onInvoke() {}
  void handleKeys(DeviceKey key);

  // ---- RootAccess
  flow::SharedFlags& flags() override { return flags_; }
  void playSound(const std::string& name) override;
  int LEVEL_NUM() const override { return LEVEL_NUM_; }
  void HINT_CHECK_FUN() override;
  void Level_next() override;
  void preloadInterstitialAd() override;
  void destroyAd() override;
  void banner_new() override;
  void go_to_level_select() override;
  void clear_level(int n) override;
  ClipPtr advert_clip() override;
  void Main_DisabledFunc() override;
  void Main_EnabledFunc() override;

  // ---- for tests and the automation driver
  flow::LevelController* level(int n) const;
  // The level controller being played, if any.
  flow::LevelController* current_level() const { return level(LEVEL_NUM_); }
  std::optional<std::string> query(const std::string& name, const std::vector<std::string>& args) const;

  // Advert and dialog state, readable by tests.
  struct AdvertState {
    bool addisposed = false;
    bool OnAdComplete = false;
    bool adStatus = false;
    bool ExitAdShow = false;
    bool FinalAdShow = false;
    bool LevelAdShow = false;
  };
  struct KeyState {
    bool onLoaderStart = false;
    bool BackPressed = false;
    bool isBackground = false;
    bool LoadOnce = false;
    bool OnLoaderComplete = false;
  };
  const AdvertState& advert_state() const { return ad_; }
  bool level_open(int n) const { return n == 1 || (n == 2 && LevelAdShow2) || (n == 3 && LevelAdShow3); }

 private:
  // ---- screens
  void GAME_START_FUN();
  void MAIN_LOADER_FUN();
  void loader_FUN1();
  void loader_FUN2();
  void loader_FUN3();
  void loader_FUN4();
  void loader_FUN5();
  void PLAY_PAGE_FUN();
  void PLAY_FUN();
  void rateBtnFun();
  void INSTRUCTION_PAGE_FUN();
  void PrivacyBtnFun();
  void nextBtnFun();
  void GAME_PROCESS_FUN();
  void LOADPANCLIP_1();
  void LOADPANCLIP_2();
  void LOADPANCLIP_3();
  void LOADPANCLIP_4();
  void GAMELEVEL_START_FUN();
  void LEVEL_N_FUN(int n);

  // ---- level select
  void LEVEL_SELECT_PAGE_FUN();
  void SELECT_LEVEL_FUN(Clip& button);
  void Ad_Show_Func();
  void Yes_Tween();
  void No_Tween();

  // ---- adverts
  void AdMobExample();
  void initialisedHandler();
  void createInterstitial();
  // True when the show went ahead (its continuations will follow).
  bool showPendingInterstitial();
  void disposeInterstitial();
  void InterstitialAdFun();
  void preloadRewardAd();
  void createRewardAd();
  void showPendingReward();
  void PlayGoFun();
  void FinalPlayGoFun();
  void GAME_AD_FUN();
  void ADSCLIP_1();
  void ADSCLIP_2();
  void ADS_SUBCLIP_1();
  void ADS_SUBCLIP_2();
  void ADS_SUBCLIP_3();
  void ADS_SUBCLIP_4();
  bool advertising_available() const;
  void show_final_page();
  void show_escape_line();

  // ---- exit dialog
  void ExitAdFun();
  void ETween1();
  void ETween2();
  void ETween3();

  // ---- helpers
  ClipPtr root() const { return platform_.stage.root(); }
  ClipPtr find(const std::string& name) const;
  bool on_screen(const char* label) const;
  bool advert_clip_running() const;
  void bind(const ClipPtr& clip, const char* label, const char* name, void (MainClass::*fn)());
  void answer(const ClipPtr& clip, const char* name, void (MainClass::*fn)());
  void stop_answering(const ClipPtr& clip, const char* name);
  void later(int ms, const char* name, std::function<void()> fn);
  void show_dialog(const ClipPtr& dialog);
  void hide_dialog(const ClipPtr& dialog);
  void save_current_level();
  void log(const std::string& message) const;
  Owner owner() const { return life_.owner(); }

  ShellPlatform platform_;
  ShellSettings settings_;
  LevelFactory make_level_;
  Lifetime life_;
  bool started_ = false;
  bool final_page_due_ = false;  // a level-complete sequence has not shown its final page yet

  flow::SharedFlags flags_;
  AdvertState ad_;
  KeyState keys_;

  int LEVEL_NUM_ = 0;
  std::weak_ptr<Clip> SELECT_CLIP;
  bool GAME_ONCE = false;
  bool LevelAdShow2 = false;
  bool LevelAdShow3 = false;
  ClipPtr GAME_MC_SUB;
  std::array<ClipPtr, 4> GAME_MC_SUB_LEVEL{};
  ClipPtr LOADPANCLIP;
  ClipPtr ADSCLIP;
  ClipPtr ADS_SUBCLIP;
  std::array<std::unique_ptr<flow::LevelController>, 4> Obj{};
  // Controllers that were dropped while one of their own callbacks ran; freed
  // at the next tick, when nothing of theirs is on the call stack.
  std::vector<std::unique_ptr<flow::LevelController>> retired_;

  std::shared_ptr<BannerView> _adView;
  std::shared_ptr<Interstitial> _interstitial;
  std::shared_ptr<RewardedVideo> _rewardedVideoAd;
};

}  // namespace vm::shell
