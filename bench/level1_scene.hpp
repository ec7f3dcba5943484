#pragma once
// The real game on the pretend device, brought by a driver script to one of
// the scenes the render benchmark measures:
//   room  - Level 1's first room just after Play, the counters running;
//   busy  - a zoom shot open over the room, the panel full (a saved game
//           holding every item, loaded), an item dragged to and fro.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.hpp"
#include "app/game_registry.hpp"
#include "flow/level_record.hpp"
#include "levels/level1/level1_content.hpp"
#include "platform/art_loader.hpp"
#include "platform/fakes/memory_store.hpp"

namespace vm::bench {

enum class Level1Scene { Room, Busy };

class Level1Run {
 public:
  explicit Level1Run(Level1Scene scene) {
    art::LoadResult loaded = art::load_pack(std::string(VM_ASSET_DIR) + "/game");
    if (!loaded.ok()) return;
    pack_ = std::make_unique<art::Pack>(std::move(*loaded.pack));
    if (scene == Level1Scene::Busy) seed_full_panel();
    driver_ = std::make_unique<app::Driver>(*pack_, config_, stores_, app::game_registration().factory,
                                            app::DriverSettings{}, out_, err_);
    std::string script = "wait 4500\npress play_btn\npress next_btns\nwait 300\npress L1\nwait 2000\n";
    script += scene == Level1Scene::Busy ? "press LOADBTN\nwait 500\npress m3\nwait 1000\n" : "press Play_level\nwait 500\n";
    ok_ = driver_->run(app::parse_script(script)) == app::kExitPassed;
    if (ok_ && scene == Level1Scene::Busy) ok_ = start_drag();
  }

  bool ok() const { return ok_; }
  std::string why() const { return out_.str() + err_.str(); }
  const art::Pack& pack() const { return *pack_; }
  std::vector<const Clip*> layers() { return driver_->current().session().layers(); }
  // One logic tick of play; in the busy scene the dragged item moves first.
  void tick() {
    if (dragging_) {
      step_ = (step_ + 1) % 8;
      const float dx = static_cast<float>(step_ < 4 ? step_ : 8 - step_) * 6;
      stage().queue_pointer(PointerAction::Move, Point{grab_.x - 40 + dx, grab_.y - 60});
    }
    driver_->current().session().tick();
  }

 private:
  Stage& stage() { return driver_->current().stage(); }

  void seed_full_panel() {
    const flow::LevelFit fit = flow::fit_of(levels::level1_content());
    flow::SavedGame game;
    game.state = fit.fresh;
    for (int k = 1; k <= game.state.GME_TOTAL; ++k) {
      game.state.set_held(k);
      game.state.GME_ARRAY.push_back(k);
    }
    game.state.GME_STARTED = true;
    stores_.seed("Vellmoor_01", flow::encode_level_record(game));
  }

  // Pointer down on the first item of the panel and a first move: the drag
  // proxy follows the pointer from then on.
  bool start_drag() {
    std::vector<ClipPtr> all;
    stage().root()->collect(all);
    for (const ClipPtr& c : all) {
      if (c->name() != "md1" || !c->visible_on_stage()) continue;
      grab_ = c->bounds().centre();
      stage().queue_pointer(PointerAction::Down, grab_);
      driver_->current().session().tick();
      dragging_ = true;
      for (int i = 0; i < 4; ++i) tick();
      return true;
    }
    return false;
  }
  std::unique_ptr<art::Pack> pack_;
  app::Config config_ = app::default_config();
  MemoryStoreProvider stores_;
  std::ostringstream out_, err_;
  std::unique_ptr<app::Driver> driver_;
  bool ok_ = false;
  bool dragging_ = false;
  Point grab_{};
  int step_ = 0;
};

}  // namespace vm::bench
