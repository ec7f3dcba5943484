/*
 * Plays a real level's content on its art pack through simulated pointer input. create() builds a
 * level controller on the stage, play() or load() leaves the play page, and the helpers then walk
 * rooms, open zoom shots and use items, ticking the stage after the input. State is read back from
 * clips found by path and from the engine's tables. Saved games sit in a device shared by
 * successive controllers, so a test can drop a level and load it again.
 */
#include "tests/shared/level_game.hpp"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "engine/level_content.hpp"
#include "levels/level1/level1_content.hpp"
#include "platform/art_loader.hpp"

namespace vm::test {

const art::Pack& game_level_pack() {
  static const art::Pack pack = [] {
    const char* other = std::getenv("VM_LEVEL1_ART");
    // A variable that is set but empty counts as unset and falls back to the default pack.
    const std::string dir = other && *other ? other : std::string(VELLMOOR_ASSET_DIR) + "/game";
    auto result = art::load_pack(dir);
    if (!result.ok()) throw std::runtime_error("art pack " + dir + " does not load: " + result.errors.front());
    return *result.pack;
  }();
  return pack;
}

// The stage has to exist before it can make the advert clip, and the root takes both. The content
// is kept by reference, so it must outlive the fixture.
LevelGameTest::LevelGameTest(const art::Pack& pack, const std::string& clip, const engine::LevelContent& content)
    : level_content(content), stage(pack, clip), advert(stage.make_clip("AdvertClip")), root(stage, advert, content.level) {
  stage.set_warn([this](const std::string& m) { warnings.push_back(m); });
  stage.set_trace([this](std::int64_t, std::string_view kind, std::string_view name) {
    trace.push_back(std::string(kind) + " " + std::string(name));
  });
}

LevelGameTest::~LevelGameTest() {
  // Ends the level while the stage, root and trace list are still there, then unhooks the trace
  // callback from this object.
  level.reset();
  stage.set_trace(nullptr);
}

void LevelGameTest::create() {
  // No controls factory and no sound object are supplied. The store is new each time but works on
  // the shared device, which is how load() finds a game saved by an earlier controller.
  flow::LevelServices services{stage, std::make_unique<MemoryLevelStore>(device), {}, nullptr, {}};
  level = std::make_unique<flow::Level>(level_content, level_clip(), root, std::move(services));
  stage.tick();
}

void LevelGameTest::play() {
  create();
  press("Play_level");
  ASSERT_EQ(level_clip()->current_label(), engine::kRoom1);
  ticks(2);
}

void LevelGameTest::load() {
  create();
  press("LOADBTN");
  ticks(2);
}

void LevelGameTest::drop_level() {
  // The controller is told it is being dropped before it is destroyed; the device keeps any stored
  // game.
  level->dropped();
  level.reset();
}

ClipPtr LevelGameTest::at(const std::string& path) const {
  ClipPtr c = level_clip();
  std::stringstream parts(path);
  std::string name;
  while (c && std::getline(parts, name, '/')) c = c->child(name);
  return c;
}

bool LevelGameTest::visible(const std::string& path) const {
  ClipPtr c = at(path);
  return c && c->visible_on_stage();
}

std::string LevelGameTest::label(const std::string& path) const {
  ClipPtr c = at(path);
  return c ? c->current_label() : "<none>";
}

int LevelGameTest::frame(const std::string& path) const {
  ClipPtr c = at(path);
  // 0 stands for a missing clip.
  return c ? c->current_frame() : 0;
}

bool LevelGameTest::pressable(const std::string& path) const {
  ClipPtr c = at(path);
  return c && c->pressable();
}

void LevelGameTest::press(const std::string& path) {
  ClipPtr c = at(path);
  ASSERT_NE(c, nullptr) << "no clip at " << path;
  const Point p = c->bounds().centre();
  stage.queue_pointer(PointerAction::Down, p);
  stage.queue_pointer(PointerAction::Up, p);
  stage.tick();
}

void LevelGameTest::press_down(const std::string& path) {
  ClipPtr c = at(path);
  ASSERT_NE(c, nullptr) << "no clip at " << path;
  const Point p = c->bounds().centre();
  stage.queue_pointer(PointerAction::Down, p);
  // A tick between down and up lets the clip answer the down alone; press() puts both into one
  // tick.
  stage.tick();
  stage.queue_pointer(PointerAction::Up, p);
  stage.tick();
}

void LevelGameTest::drag(int item, const std::string& target) {
  // Both clips are looked up before the pointer goes down, so a wrong path fails without leaving a
  // drag half done.
  ClipPtr md = at("PAN_MC/CONT_MC/md" + std::to_string(item));
  ClipPtr to = at(target);
  ASSERT_NE(md, nullptr) << "no panel item " << item;
  ASSERT_NE(to, nullptr) << "no clip at " << target;
  const Point from = md->bounds().centre();
  const Point p = to->bounds().centre();
  stage.queue_pointer(PointerAction::Down, from);
  stage.tick();
  // Ten equal moves, one per tick: over 200 units the pointer advances 20 at a time. Five ticks of
  // rest follow before the release.
  for (int k = 1; k <= 10; ++k) {
    const float t = static_cast<float>(k) / 10.0f;
    stage.queue_pointer(PointerAction::Move, {from.x + (p.x - from.x) * t, from.y + (p.y - from.y) * t});
    stage.tick();
  }
  stage.run_ticks(5);
  stage.queue_pointer(PointerAction::Up, p);
  stage.tick();
}

bool LevelGameTest::run_until(const std::function<bool()>& done, int max_ms) {
  // The limit is in stage time, not real time: starting at 1200 with 5000 allowed, it gives up at
  // 6200. The condition is tested before the first tick, so one that already holds costs no time.
  const std::int64_t end = stage.now_ms() + max_ms;
  while (!done()) {
    if (stage.now_ms() >= end) return false;
    stage.tick();
  }
  return true;
}

bool LevelGameTest::rests_on(const std::string& path, const std::string& want, int max_ms) {
  return run_until(
      [&] {
        // Looked up again on every check, since the clip may appear only after some ticks. Label,
        // stopped playhead and enabled input must all hold at once.
        ClipPtr c = at(path);
        return c && c->current_label() == want && !c->playing() && input_on();
      },
      max_ms);
}

int LevelGameTest::room() const {
  const int f = level_clip()->current_frame();
  // Frames 2 to 5 are rooms 1 to 4; any other frame, such as the play page, gives 0.
  return f >= 2 && f <= 5 ? f - 1 : 0;
}

void LevelGameTest::go_to_room(int want) {
  // Four rooms need at most three steps, so the limit of four presses only ends the loop when a
  // side button does not lead on; the assertion then reports it.
  for (int guard = 0; guard < 4 && room() != want; ++guard) press(room() < want ? "RightBtn" : "LeftBtn");
  ASSERT_EQ(room(), want);
  ticks(1);
}

std::string LevelGameTest::room_path(int n) const {
  return "Clip" + std::to_string(engine::room_of(level_content, n));
}

void LevelGameTest::open_zoom(int n) {
  go_to_room(engine::room_of(level_content, n));
  press(room_path(n) + "/m" + std::to_string(n));
  ticks(2);
  // Checks the engine's own table, so a press that hit something else is reported here and not in
  // a later step.
  ASSERT_EQ(level->engine().tables().GME_TOPCOUNT, n) << "zoom shot " << n << " did not open";
}

void LevelGameTest::down() {
  press("DownBtn");
  ticks(1);
}

void LevelGameTest::set_dial(int n, int k, int want) {
  const std::string path = inner(n) + "/c" + std::to_string(k);
  // Twelve presses at most, so a dial that never shows the wanted frame cannot hang the test.
  for (int i = 0; i < 12 && frame(path) != want; ++i) {
    press(path);
    if (!input_on()) return;  // the lock opened
  }
}

void LevelGameTest::give(int item) {
  engine::LevelState& s = level->engine().state();
  // Held mark and panel list are separate records of the same item, so both are changed before the
  // panel is arranged.
  s.set_held(item);
  s.GME_ARRAY.insert(s.GME_ARRAY.begin(), item);
  level->engine().OBJ_ARRANGE_FUN();
}

void LevelGameTest::fresh_tables() {
  level->engine().reset_tables();
  // Written after the reset, which would otherwise leave the tables out of step with the room on
  // screen.
  level->engine().state().GME_FRAME = level_clip()->current_frame();
}

void LevelGameTest::set_flags(std::initializer_list<int> flags) {
  // Writes the flags straight into the state; no press is made and no clip is moved.
  for (int f : flags) level->engine().state().set_flag(f);
}

int LevelGameTest::count_traced(const std::string& entry) const {
  // Matches whole entries, so the argument must have the form the trace callback builds: kind, one
  // space, name.
  return static_cast<int>(std::count(trace.begin(), trace.end(), entry));
}

Level1Test::Level1Test() : LevelGameTest(game_level_pack(), "Level1Clip", levels::level1_content()) {}

}  // namespace vm::test
