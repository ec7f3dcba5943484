// Keeping the screen awake and ending the app.

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/desktop/desktop_app_services.hpp"
#include "platform/fakes/fake_app_services.hpp"
#include "platform/fakes/fake_sound.hpp"

namespace vm {
namespace {

// Checks the desktop services against SDL's own state and the fakes against their records. The
// screen saver can only be switched while SDL video runs, so the first test calls keep_awake both
// before and after starting it, on the dummy driver, which needs no display.
TEST(DesktopAppServices, KeepAwakeHoldsOffTheScreenSaverWhileVideoRuns) {
  DesktopAppServices app;
  app.keep_awake(true);  // no video yet: nothing to do, and no crash
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  // SDL reads the driver's name from the environment here, so it has to be set first.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  app.keep_awake(true);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  app.keep_awake(false);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(DesktopAppServices, EndingTheAppTellsTheWindowLoopToQuit) {
  DesktopAppServices app;
  EXPECT_FALSE(app.should_quit());
  app.end_app();
  EXPECT_TRUE(app.ended());
  EXPECT_TRUE(app.should_quit());
}

TEST(Fakes, RecordWhatTheGameAskedFor) {
  FakeAppServices app;
  app.keep_awake(true);
  EXPECT_TRUE(app.awake());
  app.keep_awake(false);
  EXPECT_FALSE(app.awake());
  // Both calls count, the one that releases the screen as well.
  EXPECT_EQ(app.keep_awake_calls(), 2);
  EXPECT_FALSE(app.ended());
  app.end_app();
  EXPECT_TRUE(app.ended());
  EXPECT_EQ(app.end_calls(), 1);

  FakeSound sound;
  sound.play("Button");
  sound.play("Button");
  sound.stop_all();
  EXPECT_EQ(sound.play_count("Button"), 2);
  // A sound that was never played counts as zero.
  EXPECT_EQ(sound.play_count("Other"), 0);
  EXPECT_EQ(sound.stop_all_count(), 1);
}

}  // namespace
}  // namespace vm
