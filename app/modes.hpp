#pragma once
// The ways the program runs, once options, configuration and art are read.

#include <iosfwd>

#include "app/config.hpp"
#include "app/options.hpp"
#include "platform/art.hpp"

namespace vm::app {

struct ModeInput {
  const Options& options;
  const Config& config;
  const art::Pack& pack;
  std::ostream& out;
  std::ostream& err;
};

// Headless: the level search of --verify N.
int run_verify_mode(const ModeInput& in);
// A window with the real platform services.
int run_window_mode(const ModeInput& in);
// Headless: the script on the pretend device.
int run_script_mode(const ModeInput& in);
// Headless: a picture of the stage after --ticks ticks.
int run_picture_mode(const ModeInput& in);

}  // namespace vm::app
