#pragma once
// Sounds of the art pack, played by their registered names.

#include <string>

namespace vm {

class Sound {
 public:
  virtual ~Sound() = default;
  // Starts the sound; several plays overlap. An unknown name plays nothing.
  virtual void play(const std::string& registered_name) = 0;
  virtual void stop_all() = 0;
};

}  // namespace vm
