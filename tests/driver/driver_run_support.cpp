/*
 * Runs a script from start to finish in memory, with a new driver per call and its output captured
 * in strings; the art pack and configuration are built once and shared.
 */
#include "tests/driver/driver_support.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/art_loader.hpp"
#include "tests/driver/test_game.hpp"

namespace vm::test {

const art::Pack& driver_pack() {
  // Loading happens on the first call, but its errors are reported on every call, so each test
  // that needs a broken pack fails. The empty pack keeps the returned reference valid.
  static const art::LoadResult loaded = art::load_pack(VM_TEST_FIXTURES "/driver");
  for (const std::string& e : loaded.errors) ADD_FAILURE() << e;
  static const art::Pack empty;
  return loaded.ok() ? *loaded.pack : empty;
}

Outcome run_script_text(const std::string& script, StoreProvider& stores, app::DriverSettings settings) {
  static const app::Config config = app::default_config();
  std::ostringstream out, err;
  app::Driver driver(driver_pack(), config, stores, make_test_game, settings, out, err);
  Outcome o;
  o.code = driver.run(app::parse_script(script));
  o.out = out.str();
  o.err = err.str();
  return o;
}

std::string last_line(const std::string& text) {
  std::string t = text;
  while (!t.empty() && t.back() == '\n') t.pop_back();
  const std::size_t nl = t.rfind('\n');
  return nl == std::string::npos ? t : t.substr(nl + 1);
}

}  // namespace vm::test
