/*
 * Checks the pieces that surround a game: the session that builds the stage and ticks it, the
 * choice of game and pack, and the folders that headless runs save into. The session tests plug in
 * fakes for sound, browser, network and adverts, and pass a factory through which the session
 * creates its game. Tests on folders use inner scopes, because what matters is what remains on
 * disk after the destructors have run.
 */
#include "app/session.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/art_only_game.hpp"
#include "app/game_registry.hpp"
#include "app/options.hpp"
#include "app/headless_stores.hpp"
#include "app/temp_folder.hpp"
#include "platform/fakes/fake_ads.hpp"
#include "platform/fakes/fake_app_services.hpp"
#include "platform/fakes/fake_browser.hpp"
#include "platform/fakes/fake_network.hpp"
#include "platform/fakes/fake_sound.hpp"
#include "platform/fakes/memory_store.hpp"
#include "tests/driver/driver_support.hpp"

namespace vm::app {
namespace {

// Counts starts, and draws one clip of its own above the stage.
class LayeredGame : public Game {
 public:
  explicit LayeredGame(GameEnv& env) : env_(env), layer_(env.stage.make_clip("Badge")) {}
  void start() override { ++starts; }
  void key(DeviceKey) override {}
  void app_event(AppEvent) override {}
  std::optional<std::string> query(const std::string& name, const std::vector<std::string>&) override {
    // Answers from the environment's config, which lets the test see that the session handed on
    // the config it was given.
    if (name == "unit") return env_.config.banner_unit_id;
    return std::nullopt;
  }
  // The null entry is deliberate: the session has to drop it from its list of layers.
  std::vector<const Clip*> overlay_layers() override { return {layer_.get(), nullptr}; }

  int starts = 0;

 private:
  // Held by reference, so the environment has to outlive the game.
  GameEnv& env_;
  ClipPtr layer_;
};

struct Fakes {
  FakeSound sound;
  FakeBrowser browser;
  FakeAppServices app;
  FakeNetwork network;
  MemoryStoreProvider stores;
  SessionServices services() {
    // Adverts come as a factory and not as an object because FakeAds needs the stage's scheduler,
    // and the stage doesn't exist until the session has built it.
    return {sound, browser, app, network, stores, [](Stage& s) { return std::make_unique<FakeAds>(s.scheduler()); }};
  }
};

TEST(Session, BuildsTheStageStartsTheGameOnceAndListsItsLayers) {
  Fakes fakes;
  Config config = default_config();
  config.banner_unit_id = "unit-42";
  LayeredGame* game = nullptr;
  // The session takes ownership of the game. The raw pointer kept here is for looking at it and is
  // good only as long as the session lives.
  Session session(test::driver_pack(), config, fakes.services(), [&game](GameEnv& env) {
    auto g = std::make_unique<LayeredGame>(env);
    game = g.get();
    return g;
  });
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->starts, 0);
  session.start();
  // A second start must have no effect, so the count below stays at 1.
  session.start();
  EXPECT_EQ(game->starts, 1);
  EXPECT_EQ(game->query("unit", {}), "unit-42");

  std::vector<const Clip*> layers = session.layers();
  ASSERT_EQ(layers.size(), 2u);  // the null layer is left out
  EXPECT_EQ(layers[0], session.stage().root().get());
  EXPECT_EQ(layers[1]->symbol().name, "Badge");

  const std::int64_t before = session.stage().clock().ticks();
  session.tick();
  EXPECT_EQ(session.stage().clock().ticks(), before + 1);
}

TEST(Session, TracesAndWarningsGoWhereTheCallerSays) {
  Fakes fakes;
  std::vector<std::string> traced, warned;
  SessionHooks hooks;
  // The hooks write to traced and warned by reference. Both are declared before the session and so
  // are destroyed after it.
  hooks.trace = [&traced](std::int64_t ms, std::string_view kind, std::string_view name) {
    traced.push_back(std::to_string(ms) + " " + std::string(kind) + " " + std::string(name));
  };
  hooks.warn = [&warned](const std::string& w) { warned.push_back(w); };
  Config config = default_config();
  Session session(test::driver_pack(), config, fakes.services(), make_art_only_game, std::move(hooks));
  session.start();
  // Ticks end at 33 and 66 ms. A delay of 50 ms isn't due at the first, so it runs in the second
  // and is stamped 66.
  session.stage().scheduler().delay(50, "LATER_FUN", [] {});
  session.stage().run_ticks(2);
  EXPECT_EQ(traced, (std::vector<std::string>{"66 delay LATER_FUN"}));
  EXPECT_FALSE(session.stage().root()->goto_and_stop("no-such-label"));
  // Exactly one warning also means that building and starting the session gave none.
  EXPECT_EQ(warned.size(), 1u);
}

TEST(GameRegistry, ArtOnlyRunsUseTheArtOnlyGameOnTheDemoPack) {
  Options o;
  o.art_only = true;
  const GameRegistration& r = registration_for(o);
  EXPECT_EQ(r.default_pack, "demo");
  EXPECT_TRUE(r.art_contract.requirements.empty());
  EXPECT_EQ(game_registration().default_pack, "game");
  EXPECT_FALSE(game_registration().art_contract.requirements.empty());
  Fakes fakes;
  Config config = default_config();
  Session session(test::driver_pack(), config, fakes.services(), r.factory);
  session.start();
  // The art-only game has no answer for the queries a real game would know, and says so with an
  // empty optional instead of a made-up value.
  for (const char* q : {"level", "score", "screen"}) EXPECT_FALSE(session.game().query(q, {})) << q;
}

TEST(TempFolder, IsFreshAndGoesWithEverythingInIt) {
  std::string error, path;
  {
    // Both folders are asked for with the same prefix and must still differ, so that runs side by
    // side don't share files.
    TempFolder a("vellmoor-test", &error), b("vellmoor-test", &error);
    ASSERT_FALSE(a.path().empty()) << error;
    EXPECT_NE(a.path(), b.path());
    path = a.path();
    std::filesystem::create_directories(path + "/inner");
    EXPECT_TRUE(std::filesystem::is_directory(path + "/inner"));
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(HeadlessStores, WriteIntoTheGivenFolderOrATemporaryOne) {
  // The outer folder plays the part of one named by the user: its file must still be there after
  // the stores are gone. A folder that the stores made for themselves must vanish with them.
  TempFolder given("vellmoor-test", nullptr);
  {
    HeadlessStores stores(given.path(), {});
    ASSERT_TRUE(stores.ok());
    auto s = stores.provider().open("Vellmoor_02");
    s->set("LEVEL", 2);
    ASSERT_TRUE(s->flush());
  }
  EXPECT_TRUE(std::filesystem::exists(given.path() + "/Vellmoor_02.json"));

  std::string temp_dir;
  {
    HeadlessStores stores("", {});
    ASSERT_TRUE(stores.ok()) << stores.error();
    // The path is copied out because the stores can't be asked for it once the scope has ended.
    temp_dir = stores.dir();
    EXPECT_NE(temp_dir, given.path());
    auto s = stores.provider().open("Vellmoor_01");
    s->set("LEVEL", 1);
    ASSERT_TRUE(s->flush());
    EXPECT_TRUE(std::filesystem::exists(temp_dir + "/Vellmoor_01.json"));
  }
  EXPECT_FALSE(std::filesystem::exists(temp_dir));
}

}  // namespace
}  // namespace vm::app
