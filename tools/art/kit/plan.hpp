#pragma once
// Timelines laid out from their states: a wait state takes one frame, where
// the clip rests; an animation runs a few frames from its label to the next
// wait, so each change plays out visibly before the next wait label.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "art_json.hpp"

namespace vm::artgen {

enum class Kind { Wait, Anim };

struct Span {
  int first = 1, last = 1;
};

class Plan {
 public:
  static constexpr int kAnimFrames = 12;  // 0.4 s at 30 ticks a second

  Plan(std::initializer_list<std::pair<std::string, Kind>> states, int anim_frames = kAnimFrames);
  Span operator[](const std::string& label) const;
  int frames() const { return frames_; }
  // All frames from the first frame of `from` to the last frame of `to`.
  Span through(const std::string& from, const std::string& to) const;
  // A symbol with this plan's frames, labels, and a stop on every wait.
  Symbol symbol() const;

 private:
  struct State {
    std::string label;
    Kind kind;
    Span span;
  };
  std::vector<State> states_;
  int frames_ = 0;
};

}  // namespace vm::artgen
