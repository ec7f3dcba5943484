/*
 * Counts exact matches of a name by scanning the recorded plays.
 */
#include "platform/fakes/fake_sound.hpp"

#include <algorithm>

namespace vm {

int FakeSound::play_count(const std::string& name) const {
  return static_cast<int>(std::count(plays_.begin(), plays_.end(), name));
}

}  // namespace vm
