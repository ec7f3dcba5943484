/*
 * Runs the fixture level on an in-memory stage and drives it with queued pointer input. A test
 * creates the level, or lets play() do so, then presses and drags clips found by path; each helper
 * ticks the stage so the input takes effect before the test looks at the result. Warnings and
 * trace entries from the stage collect in the fixture. The stage must outlive the level, which
 * fixes the order of teardown.
 */
#include "tests/shared/engine_fixture.hpp"

#include <sstream>
#include <stdexcept>

#include "platform/art_loader.hpp"

namespace vm::test {

const art::Pack& fixture_pack() {
  // Loaded on the first call and shared by later ones. If the load throws, the static stays
  // uninitialised and the next call tries again.
  static const art::Pack pack = [] {
    auto result = art::load_pack(std::string(VM_TEST_FIXTURES) + "/engine");
    if (!result.ok()) throw std::runtime_error("engine fixture pack does not load: " + result.errors.front());
    return *result.pack;
  }();
  return pack;
}

FixtureLevelTest::FixtureLevelTest() : stage(fixture_pack()), root(stage) {
  stage.set_warn([this](const std::string& m) { warnings.push_back(m); });
  stage.set_trace([this](std::int64_t, std::string_view kind, std::string_view name) {
    trace.push_back(std::string(kind) + " " + std::string(name));
  });
}

FixtureLevelTest::~FixtureLevelTest() {
  // The level goes first, while the stage and root it works on still exist and its last trace
  // entries can be recorded. Then the callback into this object is removed.
  level.reset();
  stage.set_trace(nullptr);
}

void FixtureLevelTest::create() { create(fixture_content()); }

void FixtureLevelTest::create(engine::LevelContent content) {
  auto make_controls = [this](const flow::ControlsSetup& setup) -> std::unique_ptr<flow::LevelControlsPort> {
    auto c = std::make_unique<RecordingControls>(setup, control_calls);
    // The level takes ownership of the controls; this raw pointer is for looking at them and is
    // valid only while they live.
    controls = c.get();
    return c;
  };
  // Each level gets a new record object on the same device, so what one level stores can be found
  // by the next.
  flow::LevelServices services{stage, std::make_unique<MemoryRecord>(device), make_controls, &sound, {}};
  level = std::make_unique<flow::Level>(content, level_clip(), root, std::move(services));
  stage.tick();
}

void FixtureLevelTest::play() {
  // A test may have called create() with its own content before; that level is kept.
  if (!level) create();
  press("Play_level");
  ASSERT_EQ(level_clip()->current_label(), engine::kRoom1);
  ticks(2);
}

void FixtureLevelTest::drop_level() {
  level->dropped();
  level.reset();
}

ClipPtr FixtureLevelTest::level_clip() const { return stage.root()->child("MainGameMc1"); }

ClipPtr FixtureLevelTest::at(const std::string& path) const {
  ClipPtr c = level_clip();
  // An empty path yields no steps and so returns the level clip itself; a missing step ends the
  // walk with null.
  std::stringstream parts(path);
  std::string name;
  while (c && std::getline(parts, name, '/')) c = c->child(name);
  return c;
}

void FixtureLevelTest::press(const std::string& path) {
  ClipPtr c = at(path);
  ASSERT_NE(c, nullptr) << "no clip at " << path;
  press_at(c->bounds().centre());
}

void FixtureLevelTest::press_at(Point p) {
  // Down and up are queued together, so one tick handles the whole press.
  stage.queue_pointer(PointerAction::Down, p);
  stage.queue_pointer(PointerAction::Up, p);
  stage.tick();
}

void FixtureLevelTest::drag(int item, const std::string& target) {
  ClipPtr c = at(target);
  ASSERT_NE(c, nullptr) << "no clip at " << target;
  drag_to(item, c->bounds().centre());
}

void FixtureLevelTest::drag_to(int item, Point p) {
  ClipPtr md = at("PAN_MC/CONT_MC/md" + std::to_string(item));
  ASSERT_NE(md, nullptr);
  const Point from = md->bounds().centre();
  stage.queue_pointer(PointerAction::Down, from);
  stage.tick();
  // Six moves, one per tick, in equal steps: from x 100 to x 160 the pointer passes 110, 120 and
  // so on to 160. The item then rests four ticks before the release.
  for (int k = 1; k <= 6; ++k) {
    const float t = static_cast<float>(k) / 6.0f;
    stage.queue_pointer(PointerAction::Move, {from.x + (p.x - from.x) * t, from.y + (p.y - from.y) * t});
    stage.tick();
  }
  stage.run_ticks(4);
  stage.queue_pointer(PointerAction::Up, p);
  stage.tick();
}

void FixtureLevelTest::ticks(int n) { stage.run_ticks(n); }

void FixtureLevelTest::ms(int n) { stage.advance_ms(n); }

void FixtureLevelTest::open_zoom(int n) {
  // Room n is shown on frame n + 1, so frame 2 gives Clip1.
  const int room = level_clip()->current_frame() - 1;
  press("Clip" + std::to_string(room) + "/m" + std::to_string(n));
  ticks(2);
}

void FixtureLevelTest::give(int item) {
  engine::LevelState& s = engine().state();
  // Marks the item held and also puts it at the front of the panel list; the panel is arranged
  // last, from both.
  s.set_held(item);
  s.GME_ARRAY.insert(s.GME_ARRAY.begin(), item);
  engine().OBJ_ARRANGE_FUN();
}

bool FixtureLevelTest::visible(const std::string& path) const {
  ClipPtr c = at(path);
  return c && c->visible_on_stage();
}

std::string FixtureLevelTest::label(const std::string& path) const {
  ClipPtr c = at(path);
  return c ? c->current_label() : "<none>";
}

std::string FixtureLevelTest::query(const std::string& name, const std::vector<std::string>& args) {
  return level->query(name, args).value_or("<none>");
}

engine::Engine& FixtureLevelTest::engine() { return level->engine(); }

const engine::LevelState& FixtureLevelTest::tables() { return level->engine().tables(); }

}  // namespace vm::test

#include "platform/sdl/fonts.hpp"
#include "platform/sdl/headless.hpp"

namespace vm::test {

// The error pointer is handed to the font lookups and the writer alike; the result is the
// writer's.
bool write_stage_png(const Stage& stage, const std::string& file, std::string* error) {
  const std::string regular = sdl::find_font("", false, error);
  const std::string bold = sdl::find_font("", true, error);
  return sdl::write_png({stage.root().get()}, stage.pack(), regular, bold, file, error);
}

}  // namespace vm::test
