#pragma once
// Queries answered from the clip tree alone: screen, label, frame, visible,
// exists, text, pressable, pos and lock.

#include <optional>
#include <vector>

#include "app/answer.hpp"
#include "app/script.hpp"

namespace vm {
class Clip;
}

namespace vm::app {

struct TreeView {
  std::vector<const Clip*> roots;  // the stage root first, then the layers above it
  bool input_enabled = true;
};

// nullopt when `q` is not one of these queries.
std::optional<Answer> answer_clip_query(const Query& q, const TreeView& tree);

}  // namespace vm::app
