#pragma once
// The level engine: rooms and zoom shots, the zone scripts' binding, the
// inventory panel, item use by drag and drop and the examine window, for
// any level described by a LevelContent.
//
// Everything is driven from the level clip by instance name and label. The
// clips that stand on every room frame (panel, drag proxy, examine window,
// buttons) are looked up on the level clip when they are used, so the engine
// never holds on to a clip of a frame the level has left. Every hook,
// handler, delay and tween carries the owner given at construction: once it
// ends, nothing the engine left behind runs.

#include <optional>
#include <string>
#include <vector>

#include "engine/engine_host.hpp"
#include "engine/level_content.hpp"
#include "engine/level_state.hpp"
#include "engine/zone_kit.hpp"
#include "engine/zone_table.hpp"
#include "platform/clip.hpp"
#include "platform/geometry.hpp"
#include "platform/stage.hpp"
#include "puzzles/shared_root.hpp"

namespace vm::engine {

// Panel geometry and the drag proxy's resting places.
inline constexpr float kFlightX = 735, kFlightY = 95;  // the panel's entry point
inline constexpr double kFlightSeconds = 0.5;
inline constexpr double kTopPageSeconds = 0.2;
inline constexpr float kPageStep = 399;
inline constexpr float kLastPageY = -3192;  // nine pages
inline constexpr double kScrollSeconds = 0.5;
inline constexpr float kParkedFlightX = 1000, kParkedFlightY = 800;
inline constexpr float kParkedDragX = 1000, kParkedDragY = 0;
inline constexpr float kFollow = 0.8f;  // share of the distance the proxy closes per tick

struct EngineSetup {
  const LevelContent& content;
  ClipPtr level_clip;
  puzzles::SharedRoot& root;
  Stage& stage;
  EngineHost& host;
  Owner owner;
};

class Engine final : public ZoneKit {
 public:
  explicit Engine(EngineSetup setup);

  const LevelContent& content() const { return content_; }
  const LevelState& tables() const { return state_; }
  // Tables as a new game starts, built afresh.
  void reset_tables();
  // A loaded game's tables (the open zoom shot is reopened at the room entry).
  void load_tables(LevelState state);

  // ---- rooms and zoom shots
  // CLIP_1_FUN .. CLIP_4_FUN: the room entry of room 1..4.
  void CLIP_ROOM_FUN(int room);
  static std::string room_hook_name(int room);
  void BTN_PROCESS_FUN();
  void BTN_VISIBLE_FUN() override;
  void BTN_PROC_ARR(Clip& button);
  void ZOOM_CALL_FUN(ClipPtr room_clip, int first, int last) override;
  void ZOOM_CHECK_FUN(int n);
  void ZOOM_PRESS_FUN(Clip& zoom);
  void ZOOM_RE_SET_FUN(const ClipPtr& room_clip);
  // ZOOM_SHOTS_FUN_1 .. _4: binds the zone scripts of a room.
  void ZOOM_SHOTS_FUN(int room, const ClipPtr& room_clip);
  void DOWN_SET_FUN() override;
  ClipPtr GME_CLIP() const { return gme_clip_; }

  // ---- inventory panel
  void OBJECT_INIT_FUN();
  void SINGLE_OBJECT_PROC_FUN(ClipPtr clip, const std::vector<int>& items) override;
  void S_CLIP_FUN(Clip& pickup);
  void zoomfun1();
  void OBJ_ARRANGE_FUN();
  void OBJECT_SPLICE_FUN(int item) override;
  void OBJECT_PROC_FUN();
  void SCROLL_FUN();
  void Up_Arr_FUN();
  void Down_Arr_FUN();

  // ---- drag and drop
  void OBJECT_DRAG_FUN();
  void PAN_DOWN_FUN(Clip& item_clip);
  void PAN_ENTER_FUN();
  void PAN_UP_FUN();
  bool PAN_PRESSED() const { return pan_pressed_; }
  // The panel items stop answering presses (end of play).
  void disarm_panel();

  // ---- examine window
  void IN_WIN_PAN_FUN();
  void IN_WIN_OBJ_FUN();
  void CLOSE_BTN_FUN();
  // The window frame shown, 0 when it shows "empty".
  int window_frame() const;

  // ---- ZoneKit
  bool flag(int f) const override { return state_.flag(f); }
  void set_flag(int f) override { state_.set_flag(f); }
  bool held(int item) const override { return state_.held(item); }
  LevelState& state() override { return state_; }
  void DisabledFunc() override { root_.Main_DisabledFunc(); }
  void EnabledFunc() override { root_.Main_EnabledFunc(); }
  void delay(int ms, std::string name, std::function<void()> fn) override;
  void tween(ClipPtr clip, float x, float y, double seconds, std::string name,
             std::function<void()> done) override;
  Owner owner() const override { return owner_; }
  void trace(const std::string& name) override;
  ClipPtr nav_button(const std::string& name) override;
  void REMOVE_LIST() override { host_.REMOVE_LIST(); }
  ClipPtr level_clip() override { return level_clip_; }
  puzzles::SharedRoot& root() override { return root_; }
  ClipPtr room_clip(int room) override;
  ClipPtr zone_clip(int zoom) override;
  void open_subzoom(ClipPtr inner) override;
  void end_subzoom() override;
  ClipPtr DOWN_CLIP() const override { return down_clip_; }
  ClipPtr window_clip() override;
  void playSound(const std::string& name) override { root_.playSound(name); }

  // Answers "flag N", "held N", "panel", "complete N", "topcount"; none for
  // other names.
  std::optional<std::string> query(const std::string& name, const std::vector<std::string>& args) const;

 private:
  // Zone scripts.
  void Z_FUN(int n, const ClipPtr& room_clip);
  void bind_zone_hooks(const ZoneTable& zone, Clip& zoom);
  void closed_hook(const ZoneTable& zone, Clip& zoom);
  void open_hook(const ZoneTable& zone, Clip& zoom);
  void done_hook(const ZoneTable& zone, Clip& zoom);
  void bind_inner(Clip& clip, const std::vector<InnerHook>& hooks, const std::string& prefix,
                  const std::string& click_name);
  void run_inner(Clip& clip, const InnerHook& hook, const std::string& click_name);
  void press_spot(Clip& clip, const InnerHook& hook, const std::string& click_name);
  const ZoneTable* zone(int n) const;
  // Window.
  void IN_WIN_FUN(int k, Clip& window);
  bool window_item_left_panel() const;
  // Drag.
  bool MC_HIT_FUN(const UseRecord& record);
  bool IW_HIT_FUN(const UseRecord& record);
  bool zoom_target_fits(const UseTarget& t) const;
  bool room_target_fits(const UseTarget& t) const;
  bool window_target_fits(const UseTarget& t) const;
  void use_succeeds(const UseRecord& record, const UseTarget& t, const ClipPtr& target);
  void end_drag();
  void park_proxy(float x, float y);
  // Clips of every room frame.
  ClipPtr panel() const;
  ClipPtr panel_content() const;
  ClipPtr proxy() const;
  ClipPtr item_clip(int item) const;
  ClipPtr window() const;
  ClipPtr close_button() const;
  bool exit_under_way() const;
  void on_press(const ClipPtr& clip, const std::string& name, void (Engine::*fn)(Clip&));
  void on_press(const ClipPtr& clip, const std::string& name, void (Engine::*fn)());
  void scroll_to(Clip& content, float y);

  LevelContent content_;
  ClipPtr level_clip_;
  puzzles::SharedRoot& root_;
  Stage& stage_;
  EngineHost& host_;
  Owner owner_;
  LevelState state_;
  std::vector<ZoneTable> zones_;     // by zone number, entry 0 unused
  std::vector<WindowTable> windows_;  // by window frame, entry 0 unused
  std::vector<ClipPtr> zone_clips_;  // Z_<n>_CLIP
  std::vector<Point> homes_;         // home position of md<i>
  ClipPtr gme_clip_;
  ClipPtr down_clip_;
  bool down_press_ = false;
  ClipPtr drag_clip_;  // GME_DRAG_CLIP
  bool pan_pressed_ = false;
  bool keep_hidden_ = false;  // a use with several targets leaves the item out of sight
};

}  // namespace vm::engine
