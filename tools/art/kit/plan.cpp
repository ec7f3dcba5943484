/*
 * Lays states end to end as frame spans, answers lookups by label and builds the matching empty
 * symbol.
 */
#include "plan.hpp"

#include <cstdio>
#include <cstdlib>

namespace vm::artgen {

Plan::Plan(std::initializer_list<std::pair<std::string, Kind>> states, int anim_frames) {
  int next = 1;
  for (const auto& [label, kind] : states) {
    // With 12 animation frames, wait a1, animation a2 and wait a3 get frames 1, 2 to 13 and 14;
    // `next` ends at 15, so the plan has 14 frames.
    const int len = kind == Kind::Wait ? 1 : anim_frames;
    states_.push_back({label, kind, {next, next + len - 1}});
    next += len;
  }
  frames_ = next - 1;
}

Span Plan::operator[](const std::string& label) const {
  for (const State& s : states_)
    if (s.label == label) return s.span;
  // A generator bug, not bad input: stop at once with the name.
  std::fprintf(stderr, "plan has no state %s\n", label.c_str());
  std::abort();
}

Span Plan::through(const std::string& from, const std::string& to) const {
  return {(*this)[from].first, (*this)[to].last};
}

Symbol Plan::symbol() const {
  Symbol s(frames_);
  for (const State& st : states_) {
    s.label(st.label, st.span.first);
    if (st.kind == Kind::Wait) s.stop(st.span.first);
  }
  return s;
}

}  // namespace vm::artgen
