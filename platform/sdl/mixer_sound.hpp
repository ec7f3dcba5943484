#pragma once
// The art pack's sounds through SDL2_mixer. The audio device is opened at
// the first play, not at start-up: looking for a device that is not there
// takes close to a tenth of a second, which would hold up the first frames
// (and the loader animation) for a sound that plays much later, if at all.
// Each sound is loaded the first time it is played. Without an audio device
// (a server, CI) the game stays silent: one log line, and every call does
// nothing.

#include <map>
#include <string>
#include <unordered_map>

#include "platform/art.hpp"
#include "platform/services/log.hpp"
#include "platform/services/sound.hpp"

struct Mix_Chunk;

namespace vm::sdl {

class MixerSound : public Sound {
 public:
  // Takes what it needs from the pack; the pack may go before it does.
  MixerSound(const art::Pack& pack, LogFn log);
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  void play(const std::string& registered_name) override;
  void stop_all() override;

  // Whether it plays nothing (opens the device first if no play has yet).
  bool silent();
  // Whether the device has been looked for yet.
  bool device_tried() const { return tried_; }
  std::size_t loaded() const;  // sounds loaded so far

 private:
  Mix_Chunk* chunk(const std::string& name);
  bool ensure_open();

  LogFn log_;
  std::string folder_;
  std::unordered_map<std::string, std::string> files_;
  std::map<std::string, Mix_Chunk*> chunks_;  // nullptr: failed once, not tried again
  bool tried_ = false;
  bool open_ = false;
};

}  // namespace vm::sdl
