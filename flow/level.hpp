#pragma once
// The level controller: one level from its play page to its final page,
// on the engine for that level's content.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/level_content.hpp"
#include "flow/level_controller.hpp"
#include "flow/level_controls_port.hpp"
#include "flow/level_persistence.hpp"
#include "flow/root_access.hpp"
#include "platform/callback.hpp"
#include "platform/clip.hpp"
#include "platform/services/sound.hpp"
#include "platform/stage.hpp"

namespace vm::flow {

struct LevelServices {
  Stage& stage;
  // The level's store; null plays without saved games.
  std::unique_ptr<LevelRecordIO> store;
  // Builds the hint, home, network and timer controls; empty plays without them.
  ControlsFactory controls;
  // Stopped at the end of play; null when the level plays no sound.
  Sound* sound = nullptr;
  // Tells the player that a save failed; may be empty.
  std::function<void()> save_failed;
};

class Level final : public LevelController, private engine::EngineHost {
 public:
  Level(const engine::LevelContent& content, ClipPtr level_clip, RootAccess& root, LevelServices services);
  ~Level() override;
  Level(const Level&) = delete;
  Level& operator=(const Level&) = delete;

  // ---- the root controller's calls
  void SAVE_FUN() override;
  void REMOVE_LIST() override;
  void FINAL_PAGE_FUN() override;
  void dropped() override;
  std::string escape_line() const override { return escape_line_; }
  std::optional<std::string> query(const std::string& name, const std::vector<std::string>& args) override;

  // ---- play page, start, reset, final page
  void CLIP_PROCESS_FUN() override;
  void CLIP_PLAY_FUN();
  void Play_level_Fun();
  void LOADBTN_Fun();
  void INIT_FUN();
  void GAME_RESET_FUN();
  void AGAINBTN_FUN();
  void NextLevelFun();
  void rateBtnFun();

  engine::Engine& engine() { return *engine_; }
  const engine::Engine& engine() const { return *engine_; }
  Counters& counters() { return counters_; }
  bool is_dropped() const { return life_.ended(); }
  // The saved game as SAVE_FUN writes it.
  SavedGame saved_game() const;

 private:
  void HINT_HOME_FUN() override;
  void answer(const char* child, const char* name, void (Level::*fn)());
  void stop_answering(const char* child, const char* name);
  void bind(const char* label, const std::string& name, void (Level::*fn)());
  void clear_store();
  void show_load_button(bool live);
  void stop_sounds();
  void show_score();
  void warn(const std::string& message) const;

  Lifetime life_;
  ClipPtr clip_;
  RootAccess& root_;
  Stage& stage_;
  std::unique_ptr<LevelRecordIO> store_;
  Counters counters_;
  bool GameComplete = false;
  std::unique_ptr<engine::Engine> engine_;
  ControlsFactory make_controls_;
  std::unique_ptr<LevelControlsPort> controls_;
  Sound* sound_;
  std::function<void()> save_failed_;
  bool final_page_running_ = false;
  std::string escape_line_;
};

// The factory the root controller's level factory calls for a level with content.
std::unique_ptr<LevelController> make_level(const engine::LevelContent& content, ClipPtr level_clip,
                                            RootAccess& root, LevelServices services);

}  // namespace vm::flow
