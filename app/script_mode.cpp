/*
 * Loads the script, opens the stores and lets a Driver run it; the driver's result becomes the
 * exit code. A script that failed to load is still handed to run, with its error set.
 */
#include <ostream>

#include "app/driver.hpp"
#include "app/game_registry.hpp"
#include "app/headless_stores.hpp"
#include "app/modes.hpp"

namespace vm::app {

int run_script_mode(const ModeInput& in) {
  Script script = load_script(in.options.script);
  std::ostream& err = in.err;
  HeadlessStores stores(in.options.store_dir, [&err](const std::string& line) { err << "vellmoor: " << line << '\n'; });
  // Unusable stores end the run before a driver is made.
  if (!stores.ok()) {
    err << "vellmoor: " << stores.error() << '\n';
    return kExitScriptError;
  }
  DriverSettings settings{in.options.trace, in.options.ads, in.options.font, in.options.bold_font, {}};
  Driver driver(in.pack, in.config, stores.provider(), registration_for(in.options).factory, settings, in.out, in.err);
  return driver.run(script);
}

}  // namespace vm::app
