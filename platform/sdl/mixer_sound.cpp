/*
 * play() opens the device on first use, finds or loads the chunk by its registered name, and
 * starts it on a free channel. tried_ and open_ record the one attempt at opening; after a
 * failure, play() returns before touching SDL_mixer.
 */
#include "platform/sdl/mixer_sound.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

namespace vm::sdl {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 16;  // plays that can overlap

bool open_audio(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    *error = SDL_GetError();
    return false;
  }
  if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
    *error = Mix_GetError();
    // Balances the SDL_InitSubSystem above; the destructor does so only after a successful open.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kVoices);
  return true;
}

}  // namespace

MixerSound::MixerSound(const art::Pack& pack, LogFn log)
    : log_(std::move(log)), folder_(pack.folder), files_(pack.sounds) {}

bool MixerSound::ensure_open() {
  if (tried_) return open_;
  tried_ = true;
  std::string error;
  open_ = open_audio(&error);
  if (!open_) log_line(log_, "no audio device (" + error + "); the game runs without sound");
  return open_;
}

bool MixerSound::silent() { return !ensure_open(); }

MixerSound::~MixerSound() {
  if (!open_) return;
  // Order matters: playback stops before the chunks it reads are freed, and they are freed before
  // the mixer closes.
  Mix_HaltChannel(-1);
  for (auto& [name, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerSound::chunk(const std::string& name) {
  auto have = chunks_.find(name);
  if (have != chunks_.end()) return have->second;
  Mix_Chunk* c = nullptr;
  auto file = files_.find(name);
  if (file == files_.end()) {
    log_line(log_, "no sound is registered as \"" + name + "\" in the art pack");
  } else {
    std::string path = folder_.empty() ? file->second : folder_ + "/" + file->second;
    c = Mix_LoadWAV(path.c_str());
    if (!c) log_line(log_, "cannot load sound \"" + name + "\" from " + path + ": " + Mix_GetError());
  }
  // Null is stored too, so an unknown or unreadable sound is logged once.
  chunks_[name] = c;
  return c;
}

void MixerSound::play(const std::string& registered_name) {
  if (!ensure_open()) return;
  // -1 picks the first free channel; with all 16 busy, the new sound is dropped.
  if (Mix_Chunk* c = chunk(registered_name)) Mix_PlayChannel(-1, c, 0);
}

void MixerSound::stop_all() {
  // Does not open the device: if none is open, nothing can be playing.
  if (open_) Mix_HaltChannel(-1);
}

std::size_t MixerSound::loaded() const {
  std::size_t n = 0;
  for (const auto& [name, c] : chunks_)
    if (c) ++n;
  return n;
}

}  // namespace vm::sdl
