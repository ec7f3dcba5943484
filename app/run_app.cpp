/*
 * Takes the program from its arguments to an exit code: options, configuration, art pack, contract
 * check, then one mode. Each stage needs the result of the one before, and a failure there prints
 * its reason and returns 2. The art check alone reports its problems on out and returns 1.
 */
#include "app/run_app.hpp"

#include <ostream>

#include "app/game_registry.hpp"
#include "app/modes.hpp"
#include "app/version.hpp"
#include "platform/art_loader.hpp"

namespace vm::app {
namespace {

int check_art(const art::LoadResult& loaded, const Options& options, std::ostream& out) {
  // Load errors stand in for contract problems when the pack did not load, since there is then no
  // pack to check.
  std::vector<std::string> problems = loaded.errors;
  if (loaded.ok()) problems = art::check_contract(*loaded.pack, registration_for(options).art_contract);
  if (problems.empty()) {
    out << "art OK\n";
    return 0;
  }
  for (const std::string& p : problems) out << p << '\n';
  return 1;
}

}  // namespace

int run_app(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  OptionsResult parsed = parse_options(args);
  if (!parsed.options) {
    err << "vellmoor: " << parsed.error << "\n\n" << usage_text();
    return 2;
  }
  // A reference into parsed, which must therefore live until the chosen mode returns.
  const Options& o = *parsed.options;
  if (o.help) {
    out << usage_text(o);
    return 0;
  }
  if (o.version) {
    out << "vellmoor " << version() << '\n';
    return 0;
  }
  ConfigResult config = o.config_file.empty() ? ConfigResult{default_config(), {}} : load_config(o.config_file);
  if (!config.config) {
    err << "vellmoor: " << config.error << '\n';
    return 2;
  }
  if (!o.art_found) {
    err << "vellmoor: no art pack found; looked in:\n";
    for (const std::string& place : o.art_looked_in) err << "  " << place << '\n';
    err << "give one with --art DIR\n";
    return 2;
  }
  art::LoadResult loaded = art::load_pack(o.art_dir);
  // Comes before the load test so that a broken pack is reported by the check itself, with its own
  // exit code.
  if (o.check_art) return check_art(loaded, o, out);
  if (!loaded.ok()) {
    err << "vellmoor: the art pack in " << o.art_dir << " cannot be used:\n";
    for (const std::string& e : loaded.errors) err << "  " << e << '\n';
    return 2;
  }
  // A pack that lacks what the game drives would fail later, far from the
  // cause; it is refused at start-up with the list of what is missing.
  const std::vector<std::string> missing = art::check_contract(*loaded.pack, registration_for(o).art_contract);
  if (!missing.empty()) {
    err << "vellmoor: the art pack in " << o.art_dir << " lacks what the game needs:\n";
    for (const std::string& m : missing) err << "  " << m << '\n';
    return 2;
  }
  ModeInput in{o, *config.config, *loaded.pack, out, err};
  // Tested before headless because --verify refuses that flag; the other way round, a search would
  // open a window.
  if (o.verify > 0) return run_verify_mode(in);
  if (!o.headless) return run_window_mode(in);
  if (!o.script.empty()) return run_script_mode(in);
  // Reached only when headless without a script, where the option check has made sure that a
  // screenshot file was named.
  return run_picture_mode(in);
}

}  // namespace vm::app
