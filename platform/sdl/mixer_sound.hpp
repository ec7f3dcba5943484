#pragma once
// The art pack's sounds through SDL2_mixer. Each sound is loaded the first
// time it is played. Without an audio device (a server, CI) the game stays
// silent: one log line, and every call does nothing.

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

  bool silent() const { return !open_; }
  std::size_t loaded() const;  // sounds loaded so far

 private:
  Mix_Chunk* chunk(const std::string& name);

  LogFn log_;
  std::string folder_;
  std::unordered_map<std::string, std::string> files_;
  std::map<std::string, Mix_Chunk*> chunks_;  // nullptr: failed once, not tried again
  bool open_ = false;
};

}  // namespace vm::sdl
