#pragma once
// Fixture zones for the puzzle kit: one small level of the fixture pack per
// zone (tests/fixtures/puzzles), a fake level behind the puzzles' narrow view
// of it, and a zone script after the usual pattern (wait labels, animation
// labels, sub-zoom, the puzzle's panel, the success and rest labels) so each
// puzzle is played the way a player meets it: by pointer presses on the
// stage, through the one input lock.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/root_access.hpp"
#include "platform/art.hpp"
#include "platform/stage.hpp"
#include "puzzles/door_context.hpp"

namespace vm::test {

const art::Pack& puzzle_pack();

// The root controller's part in a puzzle: the shared flags and the advert clip.
class FakeRoot : public flow::RootAccess {
 public:
  flow::SharedFlags& flags() override { return shared; }
  void playSound(const std::string& name) override { sounds.push_back(name); }
  int LEVEL_NUM() const override { return 1; }
  void HINT_CHECK_FUN() override {}
  void Level_next() override {}
  void preloadInterstitialAd() override {}
  void destroyAd() override {}
  void banner_new() override {}
  void go_to_level_select() override {}
  void clear_level(int) override {}
  ClipPtr advert_clip() override { return advert; }
  void Main_DisabledFunc() override {}
  void Main_EnabledFunc() override {}
  ~FakeRoot() override = default;

  flow::SharedFlags shared;
  ClipPtr advert;
  std::vector<std::string> sounds;
};

// The level as the puzzles see it, over a stage of the fixture pack.
class FakeLevel : public puzzles::DoorContext {
 public:
  explicit FakeLevel(Stage& stage);

  bool flag(int f) const override;
  void set_flag(int f) override;
  void DisabledFunc() override { stage_.set_input_enabled(false); }
  void EnabledFunc() override { stage_.set_input_enabled(true); }
  void delay(int ms, std::string name, std::function<void()> fn) override;
  void tween(ClipPtr clip, float x, float y, double seconds, std::string name, std::function<void()> done) override;
  void OBJECT_SPLICE_FUN(int item) override { spliced.push_back(item); }
  Owner owner() const override { return life.owner(); }
  void trace(const std::string& name) override { traced.push_back("call " + name); }
  void DOWN_SET_FUN() override;
  ClipPtr nav_button(const std::string& name) override;
  void SINGLE_OBJECT_PROC_FUN(ClipPtr clip, const std::vector<int>& items) override;
  void REMOVE_LIST() override { ++remove_lists; }
  ClipPtr level_clip() override { return stage_.root(); }
  flow::RootAccess& root() override { return root_access; }

  // Everything traced: "hook NAME", "press NAME", "down NAME", "delay NAME", "call NAME" ...
  int count(const std::string& entry) const;

  std::vector<int> flags = std::vector<int>(60, 0);
  std::vector<int> spliced;
  std::vector<std::string> traced;
  std::vector<std::pair<ClipPtr, std::vector<int>>> pickups;
  int remove_lists = 0;
  std::function<void()> on_down_set;
  FakeRoot root_access;
  Lifetime life;

 private:
  Stage& stage_;
};

enum class Step {
  Click,  // wait: a press on clickmc opens the sub-zoom on the next label
  Item,   // wait: an item is expected on the drop area
  Intro,  // the close-up's first label plays straight on into an animation
  Anim,   // an animation: input locked while it plays
  Panel,  // the puzzle
  Rest,   // the wait after the puzzle
};

struct ZonePlan {
  std::string tag;  // the fixture level "Level_<tag>"
  int zoom = 0;
  std::vector<Step> steps;  // labels "a1", "a2" ... in order
  int item_flag = 0;        // set by the item used on the Item wait
  int solved_flag = 0;
  // The success label (the animation after the panel) sets the solved flag.
  bool success_sets_flag = true;
};

class FixtureZone {
 public:
  explicit FixtureZone(ZonePlan plan);
  virtual ~FixtureZone() = default;
  FixtureZone(const FixtureZone&) = delete;
  FixtureZone& operator=(const FixtureZone&) = delete;

  // The zone script's parts that a puzzle takes over.
  std::function<void(ClipPtr inner)> arm_panel;
  std::function<void(ClipPtr inner)> on_rest;  // default: stop, input lock off
  std::function<void(ClipPtr room_picture)> on_closed;  // default: picture by the solved flag

  ClipPtr zoom() const;
  ClipPtr inner() const;  // the open close-up, or null
  ClipPtr part(const std::string& name) const;  // a child of the close-up
  std::string label() const;  // the close-up's current label
  std::string label_of(Step step, int nth = 1) const;
  bool input_on() const { return stage.input_enabled(); }
  bool sub_zoom_open() const { return down_clip != nullptr; }

  // The player's and the engine's moves.
  void open();          // the zoom shot opens; its close-up's first hook has run
  void down();          // the down button: ends the sub-zoom, or closes the zoom shot
  void use_item();      // a good drop on the Item wait the close-up shows
  void press(const std::string& name);       // pointer down and up on a part
  void press_down(const std::string& name);  // pointer down only, then up elsewhere
  void press_at(const ClipPtr& clip);
  void wait_ms(int ms) { stage.advance_ms(ms); }
  // From closed to the panel with input on: open, press, use the item, wait.
  void to_panel();
  // Ticks until the close-up shows `label` with its clip stopped (false after 3 s).
  bool run_to(const std::string& label);

  ZonePlan plan;
  Stage stage;
  FakeLevel level;
  ClipPtr down_clip;  // DOWN_CLIP

 private:
  void bind_zoom();
  // The navigation buttons as the engine shows them: only the down button
  // while a zoom shot is open.
  void show_buttons(bool zoom_open);
  void bind_inner(const ClipPtr& inner);
  void run_step(Clip& inner, std::size_t index);
  std::string rest_label() const { return label_of(Step::Rest); }
  std::size_t index_of(Step step, int nth) const;
};

}  // namespace vm::test
