#pragma once
// Running scripts in-process against the driver fixture pack.

#include <string>

#include "app/driver.hpp"
#include "platform/art.hpp"
#include "platform/fakes/memory_store.hpp"

namespace vm::test {

struct Outcome {
  int code = -1;
  std::string out;
  std::string err;
};

// The fixture pack, loaded once; fails the test if it does not load.
const art::Pack& driver_pack();

// Runs `script` with the test game (test_game.hpp) on `stores`.
Outcome run_script_text(const std::string& script, StoreProvider& stores, app::DriverSettings settings = {});

// The last line of a text (without its newline).
std::string last_line(const std::string& text);

}  // namespace vm::test
