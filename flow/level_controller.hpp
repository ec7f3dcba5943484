#pragma once
// The root controller's view of a level controller.

#include <optional>
#include <string>
#include <vector>

namespace vm::flow {

class LevelController {
 public:
  virtual ~LevelController() = default;
  // Writes the level record to the level's store now.
  virtual void SAVE_FUN() = 0;
  // Clears the level clip's lists before the final page.
  virtual void REMOVE_LIST() = 0;
  // Shows the level's final page; safe to run twice.
  virtual void FINAL_PAGE_FUN() = 0;
  // The level is left: from now on it runs nothing (timers cancelled,
  // handlers and hooks dead, no more network notifications).
  virtual void dropped() = 0;
  // The escape card's line for this level; empty when the level has none of
  // its own.
  virtual std::string escape_line() const { return {}; }
  // Level state for tests and the automation driver ("flag 3", "panel" ...);
  // nullopt when the query is not the level's.
  virtual std::optional<std::string> query(const std::string& name, const std::vector<std::string>& args) {
    (void)name;
    (void)args;
    return std::nullopt;
  }
};

}  // namespace vm::flow
