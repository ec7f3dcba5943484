#pragma once
// A level controller that shows the level clip as the art draws it and keeps
// no state. The app uses it for a level whose content is not built yet; its
// back button (`backBtn`, where the art has one) leads to the level select page.

#include "flow/level_controller.hpp"
#include "flow/root_access.hpp"
#include "platform/clip.hpp"

namespace vm::flow {

class MinimalLevel : public LevelController {
 public:
  MinimalLevel(ClipPtr level_clip, RootAccess& root);
  void SAVE_FUN() override { ++saves_; }
  void REMOVE_LIST() override { ++removes_; }
  void FINAL_PAGE_FUN() override { ++final_pages_; }
  void dropped() override {
    dropped_ = true;
    life_.end();
  }
  std::optional<std::string> query(const std::string& name, const std::vector<std::string>& args) override;

 private:
  void BACK_FUN();

  ClipPtr clip_;
  RootAccess& root_;
  Lifetime life_;
  int saves_ = 0, removes_ = 0, final_pages_ = 0;
  bool dropped_ = false;
};

}  // namespace vm::flow
