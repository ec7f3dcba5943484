#pragma once
// The notice a player gets when the game could not be saved (a full disk,
// a folder that cannot be written): a short line at the top of the stage
// for a few seconds. Without it a failed save would pass for a good one.
// Drawn above the stage root like the adverts; the driver finds it by its
// instance name, "saveNotice".

#include <string>

#include "platform/art.hpp"
#include "platform/callback.hpp"
#include "platform/clip.hpp"

namespace vm {
class Stage;
}

namespace vm::app {

inline constexpr const char* kSaveNoticeName = "saveNotice";
inline constexpr const char* kSaveNoticeText = "The game could not be saved.";
inline constexpr int kSaveNoticeMs = 4000;

class SaveNotice {
 public:
  explicit SaveNotice(Stage& stage);
  SaveNotice(const SaveNotice&) = delete;
  SaveNotice& operator=(const SaveNotice&) = delete;

  // Shows the notice for kSaveNoticeMs of the stage's clock, counted again
  // from now when it is shown already.
  void show();
  // The notice's clip while it is shown, else null.
  const Clip* layer() const { return shown_ ? clip_.get() : nullptr; }

 private:
  Stage& stage_;
  art::Symbol symbol_;
  art::Placement placement_;
  ClipPtr clip_;
  Lifetime life_;
  bool shown_ = false;
  int generation_ = 0;
};

}  // namespace vm::app
