// Pictures of the fixture level in its main states, drawn headless. Each is
// written under the build tree (engine_shots/) for a person to look at, and
// checked at a few points that tell the states apart.
#include <SDL.h>

#include <cstring>
#include <filesystem>

#include "platform/sdl/fonts.hpp"
#include "platform/sdl/headless.hpp"
#include "tests/shared/engine_fixture.hpp"

namespace vm::test {
namespace {

class ScreenshotTest : public FixtureLevelTest {
 protected:
  void SetUp() override {
    std::string error;
    regular_ = sdl::find_font("", false, &error);
    bold_ = sdl::find_font("", true, &error);
    if (regular_.empty()) GTEST_SKIP() << "no font: " << error;
    dir_ = std::filesystem::current_path() / "engine_shots";
    std::filesystem::create_directories(dir_);
  }

  // Renders the stage, writes `name`.png and gives back the picture.
  sdl::SurfacePtr shot(const std::string& name) {
    std::string error;
    sdl::SurfacePtr s = sdl::render_to_surface({stage.root().get()}, stage.pack(), regular_, bold_, 800, 480, &error);
    EXPECT_TRUE(s) << error;
    if (s) {
      EXPECT_TRUE(sdl::save_png(s.get(), (dir_ / (name + ".png")).string(), &error)) << error;
    }
    return s;
  }

  static std::uint32_t rgb(SDL_Surface* s, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    std::uint32_t argb = 0;
    std::memcpy(&argb, row + x * 4, 4);
    return argb & 0xFFFFFF;
  }

  std::string regular_, bold_;
  std::filesystem::path dir_;
};

TEST_F(ScreenshotTest, RoomZoomShotDragAndWindowLookApart) {
  play();
  give(1);
  give(5);
  auto room = shot("room_a1");
  ASSERT_TRUE(room);
  EXPECT_EQ(rgb(room.get(), 100, 200), 0xE76F51u) << "zoom shot 1's hotspot in the room";
  EXPECT_EQ(rgb(room.get(), 30, 60), 0x1D3557u) << "room a1";

  open_zoom(1);
  auto zoom = shot("zoom_shot_1_open");
  EXPECT_EQ(rgb(zoom.get(), 100, 200), 0x264653u) << "the close-up covers the room";

  stage.queue_pointer(PointerAction::Down, at("PAN_MC/CONT_MC/md1")->bounds().centre());
  stage.tick();
  stage.queue_pointer(PointerAction::Move, {200, 300});
  stage.run_ticks(4);
  auto drag = shot("drag_item_1");
  EXPECT_EQ(rgb(drag.get(), 190, 300), 0xE63946u) << "item 1's proxy under the pointer";
  stage.queue_pointer(PointerAction::Up, {200, 300});
  stage.tick();

  press("PAN_MC/CONT_MC/md5");
  ticks(2);
  auto window = shot("examine_window_item_5");
  EXPECT_EQ(rgb(window.get(), 200, 320), 0xF1FAEEu) << "the window's content";
  EXPECT_NE(rgb(window.get(), 200, 320), rgb(zoom.get(), 200, 320));
}

}  // namespace
}  // namespace vm::test
