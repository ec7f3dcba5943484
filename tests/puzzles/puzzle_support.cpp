#include "tests/puzzles/puzzle_support.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/art_loader.hpp"

namespace vm::test {

// Loaded on the first call and shared by later ones. If loading throws, the static stays
// uninitialised and the next call tries again.
const art::Pack& puzzle_pack() {
  static const art::Pack pack = [] {
    auto result = art::load_pack(std::string(VM_TEST_FIXTURES) + "/puzzles");
    if (!result.ok()) throw std::runtime_error("puzzle fixture pack does not load: " + result.errors.front());
    return *result.pack;
  }();
  return pack;
}

// ---------------------------------------------------------------- FakeLevel

FakeLevel::FakeLevel(Stage& stage) : stage_(stage) {
  // Stage entries and the level's own "call ..." entries share one list in order of arrival, and
  // count() compares the whole text, kind included.
  stage_.set_trace([this](std::int64_t, std::string_view kind, std::string_view name) {
    traced.push_back(std::string(kind) + " " + std::string(name));
  });
  root_access.advert = stage_.root()->child("nMc");
}

// Flag 0 and numbers outside the table read as unset, and set_flag() ignores them, so a plan that
// leaves a flag at 0 never skips on it.
bool FakeLevel::flag(int f) const { return f > 0 && f < static_cast<int>(flags.size()) && flags[f] == 1; }

void FakeLevel::set_flag(int f) {
  if (f > 0 && f < static_cast<int>(flags.size())) flags[f] = 1;
}

void FakeLevel::delay(int ms, std::string name, std::function<void()> fn) {
  stage_.scheduler().delay(ms, std::move(name), std::move(fn), life.owner());
}

void FakeLevel::tween(ClipPtr clip, float x, float y, double seconds, std::string name, std::function<void()> done) {
  stage_.scheduler().tween(std::move(clip), x, y, seconds, Ease::Default, std::move(name), std::move(done),
                           life.owner());
}

void FakeLevel::DOWN_SET_FUN() {
  traced.push_back("call DOWN_SET_FUN");
  if (on_down_set) on_down_set();
}

ClipPtr FakeLevel::nav_button(const std::string& name) { return stage_.root()->child(name); }

void FakeLevel::SINGLE_OBJECT_PROC_FUN(ClipPtr clip, const std::vector<int>& items) {
  pickups.emplace_back(std::move(clip), items);
}

int FakeLevel::count(const std::string& entry) const {
  return static_cast<int>(std::count(traced.begin(), traced.end(), entry));
}

// ---------------------------------------------------------------- FixtureZone

FixtureZone::FixtureZone(ZonePlan p) : plan(std::move(p)), stage(puzzle_pack(), "Level_" + plan.tag), level(stage) {
  // An art warning fails the running test instead of passing unseen.
  stage.set_warn([](const std::string& message) { ADD_FAILURE() << "art warning: " << message; });
  level.on_down_set = [this] { down(); };
  bind_zoom();
  stage.tick();
}

ClipPtr FixtureZone::zoom() const {
  ClipPtr room = stage.root()->child("Clip1");
  return room ? room->child("m" + std::to_string(plan.zoom)) : nullptr;
}

// For zoom 25 this is Clip1, then m25, then m25_1; a missing link gives null rather than a crash.
ClipPtr FixtureZone::inner() const {
  ClipPtr z = zoom();
  return z ? z->child("m" + std::to_string(plan.zoom) + "_1") : nullptr;
}

ClipPtr FixtureZone::part(const std::string& name) const {
  ClipPtr in = inner();
  return in ? in->child(name) : nullptr;
}

std::string FixtureZone::label() const {
  ClipPtr in = inner();
  return in ? in->current_label() : "";
}

// nth counts from 1 and drops only on matching steps. With Click, Item, Anim, Panel, Anim, Rest,
// the second Anim gives index 4, hence label a5.
std::size_t FixtureZone::index_of(Step step, int nth) const {
  for (std::size_t i = 0; i < plan.steps.size(); ++i)
    if (plan.steps[i] == step && --nth == 0) return i;
  throw std::logic_error("zone " + plan.tag + " has no such step");
}

std::string FixtureZone::label_of(Step step, int nth) const { return "a" + std::to_string(index_of(step, nth) + 1); }

void FixtureZone::bind_zoom() {
  ClipPtr z = zoom();
  const std::string n = std::to_string(plan.zoom);
  z->bind_hook("a1", "Z_" + n + "_CLIP_FUN_1", [this, n](Clip& c) {
    c.goto_and_stop("a1");
    ClipPtr picture = c.child("m" + n + "_2");
    // on_closed replaces the default entirely and may be handed a null picture.
    if (on_closed) {
      on_closed(picture);
    } else if (picture) {
      picture->goto_and_stop(level.flag(plan.solved_flag) ? "a2" : "a1");
    }
  }, level.owner());
  z->bind_hook("a2", "Z_" + n + "_CLIP_FUN_2", [this](Clip& c) {
    c.goto_and_stop("a2");
    // The close-up is looked up after the move to a2 and bound anew each time the zoom opens.
    bind_inner(inner());
  }, level.owner());
}

void FixtureZone::bind_inner(const ClipPtr& in) {
  if (!in) return;
  for (std::size_t i = 0; i < plan.steps.size(); ++i) {
    const std::string name = "Z_" + std::to_string(plan.zoom) + "_CLIP_SUB_FUN_" + std::to_string(i + 1);
    in->bind_hook("a" + std::to_string(i + 1), name, [this, i](Clip& c) { run_step(c, i); }, level.owner());
  }
}

void FixtureZone::run_step(Clip& in, std::size_t i) {
  const std::string here = "a" + std::to_string(i + 1);
  const std::string next = "a" + std::to_string(i + 2);
  // The search starts at i itself, so Panel counts as before the panel. In Item, Anim, Panel,
  // Anim, Rest it is true for index 1 and false for index 3, which tells the lead-in animation
  // from the success one.
  const bool before_panel = std::find(plan.steps.begin() + static_cast<long>(i), plan.steps.end(), Step::Panel) !=
                            plan.steps.end();
  const bool done = level.flag(plan.solved_flag);
  switch (plan.steps[i]) {
    case Step::Click: {
      if (done) {
        in.goto_and_stop(rest_label());
        return;
      }
      in.goto_and_stop(here);
      // A later wait may follow an animation that took the lock, so it is released here; the first
      // label leaves input as it found it.
      if (i > 0) level.EnabledFunc();
      ClipPtr spot = in.child("clickmc");
      if (!spot) return;
      // Weak: the handler lives on a child of the clip, so a strong hold
      // would keep both alive for ever.
      std::weak_ptr<Clip> self = in.shared_from_this();
      spot->on(PointerKind::Press, "Z_" + std::to_string(plan.zoom) + "_CLIP_CLICK", [this, self, next](Clip& s) {
        // Removed under the same name it was bound with, so one visit to this wait yields one move
        // to the next label.
        s.off(PointerKind::Press, "Z_" + std::to_string(plan.zoom) + "_CLIP_CLICK");
        ClipPtr sub = self.lock();
        if (!sub) return;
        down_clip = sub;
        sub->goto_and_stop(next);
      }, level.owner());
      return;
    }
    case Step::Item:
      if (done) {
        in.goto_and_stop(rest_label());
      } else if (level.flag(plan.item_flag)) {
        // Skips the item's animation as well: an Item at index 1 goes to a4. This relies on
        // exactly one Anim following the Item.
        in.goto_and_stop("a" + std::to_string(i + 3));
      } else {
        in.goto_and_stop(here);
        if (i > 0) level.EnabledFunc();
      }
      return;
    case Step::Intro:
      if (done) {
        in.goto_and_stop(rest_label());
      } else {
        in.goto_and_play(next);
      }
      return;
    case Step::Anim:
      // No move is made here, so the clip runs on until a later label's hook stops it.
      level.DisabledFunc();
      if (!before_panel && plan.success_sets_flag) level.set_flag(plan.solved_flag);
      // Past the panel the sub-zoom is over, so down() will close the whole zoom shot.
      if (!before_panel) down_clip = nullptr;
      if (before_panel && i > 0 && plan.steps[i - 1] == Step::Item) level.set_flag(plan.item_flag);
      return;
    case Step::Panel:
      // An arm_panel handler takes on stopping the clip too. The fallback stops it but leaves the
      // input lock as it is.
      if (arm_panel) {
        arm_panel(in.shared_from_this());
      } else {
        in.goto_and_stop(here);
      }
      return;
    case Step::Rest:
      if (on_rest) {
        on_rest(in.shared_from_this());
      } else {
        in.goto_and_stop(here);
        level.EnabledFunc();
      }
      return;
  }
}

void FixtureZone::show_buttons(bool zoom_open) {
  for (const char* side : {"RightBtn", "LeftBtn"})
    if (ClipPtr b = stage.root()->child(side)) b->set_visible(!zoom_open);
  if (ClipPtr b = stage.root()->child("DownBtn")) b->set_visible(zoom_open);
}

void FixtureZone::open() {
  ClipPtr z = zoom();
  z->goto_and_stop("a2");
  show_buttons(true);
  stage.tick();
}

void FixtureZone::down() {
  if (down_clip) {
    ClipPtr sub = down_clip;
    // Emptied before the move, so code run by entering a1 already sees the sub-zoom as closed. The
    // buttons stay, since the zoom shot is still open.
    down_clip = nullptr;
    sub->goto_and_stop("a1");
    return;
  }
  zoom()->goto_and_stop("a1");
  show_buttons(false);
}

// Stands in for the drop without any pointer event. A failed ASSERT leaves this function only; the
// calling test runs on.
void FixtureZone::use_item() {
  ClipPtr in = inner();
  ASSERT_NE(in, nullptr) << "the close-up is not open";
  const std::size_t i = index_of(Step::Item, 1);
  ASSERT_EQ(in->current_label(), "a" + std::to_string(i + 1)) << "the close-up does not wait for the item";
  level.set_flag(plan.item_flag);
  level.DisabledFunc();
  // Starting one frame on takes the clip off the wait label instead of entering it again.
  in->goto_and_play(in->current_frame() + 1);
}

void FixtureZone::press_at(const ClipPtr& clip) {
  ASSERT_NE(clip, nullptr);
  const Point p = clip->bounds().centre();
  stage.queue_pointer(PointerAction::Down, p);
  stage.queue_pointer(PointerAction::Up, p);
  stage.tick();
}

void FixtureZone::press(const std::string& name) {
  ClipPtr clip = part(name);
  ASSERT_NE(clip, nullptr) << "the close-up has no " << name << " now";
  press_at(clip);
}

void FixtureZone::press_down(const std::string& name) {
  ClipPtr clip = part(name);
  ASSERT_NE(clip, nullptr) << "the close-up has no " << name << " now";
  stage.queue_pointer(PointerAction::Down, clip->bounds().centre());
  // The release point is fixed, so this is a release elsewhere only for parts that do not cover
  // (2, 2).
  stage.queue_pointer(PointerAction::Up, Point{2, 2});
  stage.tick();
}

bool FixtureZone::run_to(const std::string& wanted) {
  for (int i = 0; i < 3 * kTicksPerSecond; ++i) {
    ClipPtr in = inner();
    // Tested before ticking, so a state already reached costs no time; passing through the label
    // while playing does not count.
    if (in && in->current_label() == wanted && !in->playing()) return true;
    stage.tick();
  }
  return false;
}

// Handles whichever step the close-up shows, one per turn. For Click, Item, Anim, Panel it presses
// at a1, uses the item at a2, ticks through a3 and returns at a4 once input is on.
void FixtureZone::to_panel() {
  open();
  const std::string panel = label_of(Step::Panel);
  for (int t = 0; t < 10 * kTicksPerSecond; ++t) {
    ClipPtr in = inner();
    ASSERT_NE(in, nullptr) << "the close-up closed on the way to its panel";
    const std::string now = in->current_label();
    const bool waiting = !in->playing() && input_on();
    if (now == panel && waiting) return;
    // Label a4 gives index 3, so labels must be "a" plus a number within the plan's steps.
    const Step step = plan.steps[static_cast<std::size_t>(std::stoi(now.substr(1)) - 1)];
    if (waiting && step == Step::Click) {
      press("clickmc");
    } else if (waiting && step == Step::Item) {
      use_item();
    } else {
      stage.tick();
    }
  }
  FAIL() << "zone " << plan.tag << " never reached its panel; it shows " << label();
}

}  // namespace vm::test
