// A save that does not reach the device is told to the player, and the
// driver's `store` query answers what the device holds, so neither a player
// nor a tester takes a failed save for a good one.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/config.hpp"
#include "app/driver.hpp"
#include "app/game_registry.hpp"
#include "platform/fakes/memory_store.hpp"
#include "tests/shared/level_game.hpp"

namespace vm::test {
namespace {

// Each command ends with a newline, so the tests append their checks directly. The last press is
// RightBtn, which moves the game from the first room, GME_FRAME 2, to the second, which is why the
// good save is expected to hold 3.
const char kIntoTheLevel[] =
    "wait 4500\npress play_btn\npress next_btns\nwait 300\npress L1\nwait 2000\npress Play_level\n"
    "press RightBtn\nwait 100\n";

struct Outcome {
  int code;
  std::string out;
};

// Builds a new Driver for each call, but the caller keeps the stores, so a failure set on them
// beforehand is in force during the whole run. Both output streams are joined, so a failed
// expectation prints everything the driver reported.
Outcome play(MemoryStoreProvider& stores, const std::string& script) {
  std::ostringstream out, err;
  const app::Config config = app::default_config();
  app::Driver driver(game_level_pack(), config, stores, app::game_registration().factory, {}, out, err);
  const int code = driver.run(app::parse_script(script));
  return {code, out.str() + err.str()};
}

TEST(SaveNotice, AFailedSaveIsToldAndTheStoreAnswersWhatIsOnTheDevice) {
  MemoryStoreProvider stores;
  stores.set_flush_fails(true);
  // The checks after `app foreground` bracket the notice's life: still there after wait 3900, gone
  // after 200 more. A change to how long it stays must keep its end between those two points, or
  // move both waits.
  const Outcome r = play(stores, std::string(kIntoTheLevel) +
                                     "expect exists saveNotice == false\n"
                                     "app background\n"
                                     "expect store Vellmoor_01 == empty\n"
                                     "expect store Vellmoor_01 GME_FRAME == none\n"
                                     "expect exists saveNotice == true\n"
                                     "expect text saveNotice == The game could not be saved.\n"
                                     "app foreground\n"
                                     "wait 3900\n"
                                     "expect exists saveNotice == true\n"
                                     "wait 200\n"
                                     "expect exists saveNotice == false\n");
  EXPECT_EQ(r.code, app::kExitPassed) << r.out;
}

TEST(SaveNotice, AGoodSaveShowsNothing) {
  MemoryStoreProvider stores;
  const Outcome r = play(stores, std::string(kIntoTheLevel) +
                                     "app background\n"
                                     "expect store Vellmoor_01 == record\n"
                                     "expect store Vellmoor_01 GME_FRAME == 3\n"
                                     "expect exists saveNotice == false\n");
  EXPECT_EQ(r.code, app::kExitPassed) << r.out;
}

}  // namespace
}  // namespace vm::test
