/*
 * Implements the small game that the driver scripts act on. start() attaches handlers to clips of
 * the fixture pack and requests a banner; from then on presses, ticks, delays and advert callbacks
 * change a few flags and a list of events. Scripts read that state back through query().
 * Deactivation writes part of it to a store, which is how saved data comes to exist for the store
 * tests.
 */
#include "tests/driver/test_game.hpp"

#include <array>
#include <string>
#include <vector>

#include "app/config.hpp"
#include "platform/clip.hpp"
#include "platform/services/ads.hpp"
#include "platform/services/app_services.hpp"
#include "platform/services/browser.hpp"
#include "platform/services/network.hpp"
#include "platform/services/sound.hpp"
#include "platform/services/store.hpp"
#include "platform/stage.hpp"

namespace vm::test {
namespace {

class TestGame : public app::Game {
 public:
  explicit TestGame(app::GameEnv& env) : env_(env) {}
  // The change listener captures this and, unlike the clip handlers, is registered without
  // life_.owner(). It has to be cleared here, or a network change after the game's end would call
  // into a destroyed object.
  ~TestGame() override { env_.network.set_change_listener({}); }

  void start() override {
    Clip* root = env_.stage.root().get();
    root->bind_hook("a2", "SCREEN_2_FUN", [](Clip& c) { c.stop(); }, life_.owner());
    on_press("playBtn", "PLAY_FUN", [this, root] {
      env_.sound.play("Button");
      root->goto_and_stop("a2");
    });
    on_press("over", "OVER_FUN", [this] { flags_[8] = true; });
    on_press("under", "UNDER_FUN", [this] { flags_[9] = true; });
    Clip* door = root->child("door").get();
    door->child("hitMc")->on(PointerKind::Press, "DOOR_FUN", [this, door](Clip&) {
      door->goto_and_stop("open");
      // The delay is registered with the same owner as the handlers, since it too captures this
      // and may still be pending when the game goes away.
      env_.stage.scheduler().delay(1000, "DOOR_DELAY_FUN", [this] { flags_[2] = true; }, life_.owner());
    }, life_.owner());
    arm_drag(root);
    root->child("shelf")->child("hitMc")->on(PointerKind::Press, "AD_FUN", [this](Clip&) { request_interstitial(); },
                                             life_.owner());
    env_.network.set_change_listener([this] { network_changed(); });
    request_banner();
  }

  void key(DeviceKey k) override {
    if (k == DeviceKey::Back) env_.app.end_app();
    if (k == DeviceKey::Menu) env_.browser.open(env_.config.walkthrough_url(1));
    if (k == DeviceKey::Search) env_.stage.root()->child("popUp")->set_visible(true);
  }

  void app_event(AppEvent e) override {
    // Indexed by the numeric value of AppEvent, so the order must follow the enumeration, and a
    // new event needs a name here.
    const char* names[] = {"activate", "deactivate", "stage-activate"};
    events_.push_back(names[static_cast<int>(e)]);
    if (e == AppEvent::Deactivate) save();
  }

  std::optional<std::string> query(const std::string& name, const std::vector<std::string>& args) override {
    if (name == "level") return "1";
    if (name == "events") return join(events_);
    if (name == "net") return network_up() ? "up" : "down";
    if (name == "flag") {
      const unsigned long f = std::stoul(args.at(0));
      // The range test comes first, so a number of 10 or more answers "false" instead of reading
      // past the array.
      return f < flags_.size() && flags_[f] ? "true" : "false";
    }
    // An empty optional tells the caller that this game doesn't know the query, which is different
    // from answering with an empty text.
    return std::nullopt;
  }

 private:
  // Looks among the direct children of the root; the name must exist there, as the result is used
  // unchecked. Clips further down are reached step by step in start().
  void on_press(const std::string& name, const std::string& fn_name, std::function<void()> fn) {
    env_.stage.root()->child(name)->on(PointerKind::Press, fn_name, [fn](Clip&) { fn(); }, life_.owner());
  }

  void arm_drag(Clip* root) {
    Clip* md1 = root->child("panel")->child("md1").get();
    md1->on(PointerKind::Down, "MD1_DOWN_FUN", [this](Clip&) { dragging_ = true; }, life_.owner());
    // The position is updated on ticks and not on pointer moves, so a drag needs time to pass
    // before md1 follows.
    root->on_tick("DRAG_TICK", [this, md1](Clip&) {
      if (!dragging_) return;
      const Point p = env_.stage.pointer();
      // With the pointer at 340,280 this gives 340 - 670 = -330 and 280 - 120 = 160, the position
      // the drag test expects.
      md1->set_position(p.x - 650 - 20, p.y - 100 - 20);  // centre under the finger
    }, life_.owner());
    // Listens on the root and not on md1, and ignores releases that don't end a drag.
    root->on(PointerKind::Up, "ROOT_UP_FUN", [this, root](Clip&) {
      if (!dragging_) return;
      dragging_ = false;
      // What counts is where the pointer is at release, not where md1 was last placed.
      if (root->child("door")->child("hitMc")->bounds().contains(env_.stage.pointer())) flags_[1] = true;
    }, life_.owner());
  }

  void request_banner() {
    banner_ = env_.ads.create_banner();
    // Without an advert service there is no banner, and the game simply goes on without one.
    if (!banner_) return;
    // The listener is handed to the banner itself. Capturing a shared pointer there would make the
    // banner keep itself alive, so it holds a weak one and checks it before use.
    std::weak_ptr<BannerView> weak = banner_;
    banner_->set_listeners({[weak] {
                              if (auto b = weak.lock()) b->show();
                            },
                            [this](const std::string& e) { env_.log("banner failed: " + e); }});
    banner_->set_unit_id(env_.config.banner_unit_id);
    banner_->load();
  }

  void request_interstitial() {
    if (!env_.ads.interstitials_supported()) return;
    // A new request replaces the previous interstitial, and this class lets go of the old one.
    // Listeners and unit id are set before load() so that no result can be missed.
    interstitial_ = env_.ads.create_interstitial();
    std::weak_ptr<Interstitial> weak = interstitial_;
    InterstitialListeners l;
    l.loaded = [weak] {
      if (auto i = weak.lock()) i->show();
    };
    l.error = [this](const std::string& e) { env_.log("interstitial failed: " + e); };
    l.dismissed = [this] { events_.push_back("dismissed"); };
    interstitial_->set_listeners(std::move(l));
    interstitial_->set_unit_id(env_.config.interstitial_unit_id);
    interstitial_->load();
  }

  bool network_up() {
    auto list = env_.network.interfaces();
    // Looks at the first interface alone. A missing or empty list counts as down.
    return list && !list->empty() && list->front().active;
  }

  void network_changed() { events_.push_back(network_up() ? "net-up" : "net-down"); }

  void save() {
    std::shared_ptr<Store> store = env_.stores.open("Vellmoor_01");
    store->set("LEVEL", 1);
    // The empty string fills index 0, so that flag 1 is at index 1 and flag 2 at index 2.
    store->set("HIT_ID_ARR", nlohmann::json::array({"", flags_[1], flags_[2]}));
    store->flush();
  }

  static std::string join(const std::vector<std::string>& v) {
    std::string out;
    for (const auto& s : v) out += (out.empty() ? "" : ",") + s;
    // An empty list becomes "-", which gives scripts something visible to compare with; two events
    // read as "a,b".
    return out.empty() ? "-" : out;
  }

  app::GameEnv& env_;
  Lifetime life_;
  // Valid indexes are 0 to 9, and all start as false. The handlers set 1, 2, 8 and 9.
  std::array<bool, 10> flags_{};
  bool dragging_ = false;
  std::vector<std::string> events_;
  std::shared_ptr<BannerView> banner_;
  std::shared_ptr<Interstitial> interstitial_;
};

}  // namespace

std::unique_ptr<app::Game> make_test_game(app::GameEnv& env) { return std::make_unique<TestGame>(env); }

}  // namespace vm::test
