/*
 * Gives table builders a kit and a root whose actions have empty bodies, whose yes-or-no questions
 * answer false and whose clips are null. The calls that return references, flags, root and state,
 * need real objects behind them, so they hand out members. A table or puzzle that keeps the kit or
 * one of these references must therefore not be used after the kit is gone.
 */
#pragma once
// A level kit that does nothing, for reading a level's scripts as data: the
// zone builders need a kit to hand to the puzzles they make, but building
// the tables never calls it.

#include "engine/zone_kit.hpp"
#include "puzzles/shared_root.hpp"

namespace vm::levels::kit {

class NullRoot : public puzzles::SharedRoot {
 public:
  puzzles::SharedFlags& flags() override { return shared_; }
  void playSound(const std::string&) override {}
  ClipPtr advert_clip() override { return nullptr; }
  void Main_DisabledFunc() override {}
  void Main_EnabledFunc() override {}

 private:
  puzzles::SharedFlags shared_;
};

class NullKit : public engine::ZoneKit {
 public:
  bool flag(int) const override { return false; }
  void set_flag(int) override {}
  void DisabledFunc() override {}
  void EnabledFunc() override {}
  // The callback is dropped rather than run at once, and tween does the same, so nothing that
  // waits for one of them will go on.
  void delay(int, std::string, std::function<void()>) override {}
  void tween(ClipPtr, float, float, double, std::string, std::function<void()>) override {}
  void OBJECT_SPLICE_FUN(int) override {}
  // Comes from a real Lifetime that lasts as long as the kit, since nothing here ends it earlier.
  Owner owner() const override { return life_.owner(); }
  void trace(const std::string&) override {}
  void DOWN_SET_FUN() override {}
  ClipPtr nav_button(const std::string&) override { return nullptr; }
  void SINGLE_OBJECT_PROC_FUN(ClipPtr, const std::vector<int>&) override {}
  void REMOVE_LIST() override {}
  ClipPtr level_clip() override { return nullptr; }
  puzzles::SharedRoot& root() override { return root_; }
  bool held(int) const override { return false; }
  engine::LevelState& state() override { return state_; }
  void BTN_VISIBLE_FUN() override {}
  void ZOOM_CALL_FUN(ClipPtr, int, int) override {}
  ClipPtr room_clip(int) override { return nullptr; }
  ClipPtr zone_clip(int) override { return nullptr; }
  void open_subzoom(ClipPtr) override {}
  void end_subzoom() override {}
  ClipPtr DOWN_CLIP() const override { return nullptr; }
  ClipPtr window_clip() override { return nullptr; }
  void playSound(const std::string&) override {}

 private:
  Lifetime life_;
  NullRoot root_;
  engine::LevelState state_;
};

}  // namespace vm::levels::kit
