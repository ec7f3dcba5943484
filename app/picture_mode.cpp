/*
 * Runs the game on a pretend device for the ticks asked for, then writes the stage layers as a
 * PNG. Exit code 2 means that the stores could not be set up or the picture could not be written.
 */
#include <ostream>

#include "app/fake_run.hpp"
#include "app/game_registry.hpp"
#include "app/headless_stores.hpp"
#include "app/modes.hpp"
#include "app/screenshot.hpp"

namespace vm::app {

int run_picture_mode(const ModeInput& in) {
  std::ostream& err = in.err;
  auto say = [&err](const std::string& line) { err << "vellmoor: " << line << '\n'; };
  HeadlessStores stores(in.options.store_dir, say);
  if (!stores.ok()) {
    say(stores.error());
    return 2;
  }
  FakeDevice device;
  device.ads_available = in.options.ads;
  auto warn = [&err](const std::string& w) { err << "warning: " << w << '\n'; };
  SessionHooks hooks;
  hooks.warn = warn;
  FakeRun run(in.pack, in.config, stores.provider(), device, registration_for(in.options).factory, std::move(hooks));
  run.session().start();
  // Without --ticks the count is -1, so the loop is skipped and the picture shows the stage right
  // after start. An app that ends itself stops the ticking early, and the picture is still
  // written.
  for (long i = 0; i < in.options.ticks && !run.app().ended(); ++i) run.session().tick();
  std::string error;
  if (!write_stage_png(run.session().layers(), in.pack, in.options.font, in.options.bold_font,
                       in.options.screenshot, &error, warn)) {
    say(error);
    return 2;
  }
  return 0;
}

}  // namespace vm::app
