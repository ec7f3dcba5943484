/*
 * Plays a parsed script, command by command, against one FakeRun at a time. run starts the app,
 * then hands each command to execute, which sorts it to input, platform, check or screenshot; the
 * Step that comes back decides whether the script goes on or ends with an exit code. Game time
 * passes through tick, whether a wait, a tick count or a pointer gesture asks for it. device_ and
 * stores_ outlive a run, so a restart gets a fresh app with the same device settings and stores.
 */
#include "app/driver.hpp"

#include <exception>
#include <ostream>

#include "app/clip_paths.hpp"
#include "app/clip_queries.hpp"
#include "app/platform_queries.hpp"
#include "app/pointer_input.hpp"
#include "app/screenshot.hpp"
#include "platform/fakes/fake_ads.hpp"

namespace vm::app {

struct Driver::Step {
  enum Kind { Next, Failed, Error } kind = Next;
  std::string message;  // Failed: the actual value; Error: what is wrong

  static Step next() { return {}; }
  static Step failed(std::string actual) { return {Failed, std::move(actual)}; }
  static Step error(std::string message) { return {Error, std::move(message)}; }
};

namespace {

// Consulted after the clip, device and game sources have all declined a query, to pick the wording
// of the error.
bool is_game_query(const std::string& name) {
  for (const char* n : {"level", "flag", "held", "panel", "complete", "topcount", "score", "countdown"})
    if (name == n) return true;
  return false;
}

// Expect, echo and screenshot read what the ended run left behind, and restart replaces it, so
// these still work after the app has ended. A verb not listed here falls to the default and is
// skipped then.
bool needs_running_app(Verb v) {
  switch (v) {
    case Verb::Network:
    case Verb::AdsFill:
    case Verb::Restart:
    case Verb::Expect:
    case Verb::Echo:
    case Verb::Screenshot:
      return false;
    default:
      return true;
  }
}

}  // namespace

Driver::Driver(const art::Pack& pack, const Config& config, StoreProvider& stores, GameFactory factory,
               DriverSettings settings, std::ostream& out, std::ostream& err)
    : pack_(pack),
      config_(config),
      stores_(stores),
      factory_(std::move(factory)),
      settings_(std::move(settings)),
      out_(out),
      err_(err) {
  device_.ads_available = settings_.ads_available;
}

Driver::~Driver() { run_.reset(); }

void Driver::start_run() {
  // The old run must be gone before the next is built, or two runs would share the same stores and
  // device.
  run_.reset();
  SessionHooks hooks;
  if (settings_.trace) {
    hooks.trace = [this](std::int64_t ms, std::string_view kind, std::string_view name) {
      out_ << "[" << ms << " ms] " << kind << ' ' << name << '\n';
    };
    hooks.log = [this](const std::string& line) {
      // run_ is still null while the first FakeRun is being constructed or after a reset, so a
      // line logged then is stamped 0.
      out_ << "[" << (run_ ? run_->stage().now_ms() : 0) << " ms] log " << line << '\n';
    };
  }
  hooks.warn = [this](const std::string& message) { err_ << "warning: " << message << '\n'; };
  run_ = std::make_unique<FakeRun>(pack_, config_, stores_, device_, factory_, std::move(hooks));
  run_->session().start();
}

bool Driver::app_running() { return !run_->app().ended(); }

void Driver::tick() {
  if (!app_running()) return;
  run_->session().tick();
  if (settings_.after_tick) settings_.after_tick(*run_);
}

void Driver::wait_ms(std::int64_t ms) {
  // The clock counts microseconds. It is compared between whole ticks, so a wait rounds up: if a
  // tick took 40 ms, waiting 100 ms would run three ticks and end at 120 ms.
  const std::int64_t target = run_->stage().clock().now_us() + ms * 1000;
  while (run_->stage().clock().now_us() < target && app_running()) tick();
}

int Driver::run(const Script& script) {
  if (script.error) {
    const ScriptError& e = *script.error;
    if (e.line == 0) err_ << "script error: " << e.message << '\n';
    else err_ << "script error at line " << e.line << ": " << e.source << "\n  " << e.message << '\n';
    return kExitScriptError;
  }
  passed_ = 0;
  // Stays null until the first command, which lets the handler tell a failed start from a failure
  // at a script line.
  const Command* current = nullptr;
  try {
    start_run();
    for (const Command& c : script.commands) {
      current = &c;
      if (settings_.trace) out_ << "-- line " << c.line << ": " << c.source << '\n';
      Step s = execute(c);
      if (s.kind == Step::Failed) return report_failure(c, s.message);
      if (s.kind == Step::Error) return report_error(c, s.message);
    }
  } catch (const std::exception& e) {
    // A fault in the game must not take the driver down without a word.
    if (current) return report_error(*current, std::string("the game failed: ") + e.what());
    err_ << "error: the game failed to start: " << e.what() << '\n';
    return kExitScriptError;
  }
  out_ << passed_ << " passed, 0 failed\n";
  return kExitPassed;
}

int Driver::report_error(const Command& c, const std::string& message) {
  err_ << "script error at line " << c.line << ": " << c.source << "\n  " << message << '\n';
  return kExitScriptError;
}

int Driver::report_failure(const Command& c, const std::string& actual) {
  out_ << "line " << c.line << ": " << c.source << '\n'
       << "  expected: " << (c.expect_equal ? "" : "not ") << c.value << '\n'
       << "  actual:   " << actual << '\n'
       << passed_ << " passed, 1 failed\n";
  return kExitExpectFailed;
}

Driver::Step Driver::execute(const Command& c) {
  if (needs_running_app(c.verb) && !app_running()) {
    // As on a device: once the app has ended, time passes and touches land
    // elsewhere, and nothing of the game runs.
    if (settings_.trace) out_ << "-- the app has ended: nothing runs\n";
    // Next rather than an error: the script goes on, and the skipped line counts as neither passed
    // nor failed.
    return Step::next();
  }
  switch (c.verb) {
    case Verb::Press:
    case Verb::Tap:
    case Verb::Down:
    case Verb::Move:
    case Verb::Up:
    case Verb::Drag:
      return input(c);
    case Verb::Expect:
    case Verb::Echo:
      return check(c);
    case Verb::Screenshot:
      return screenshot(c);
    case Verb::Restart:
      if (settings_.trace) out_ << "-- restart: a new run of the app on the same stores\n";
      start_run();
      return Step::next();
    default:
      return platform(c);
  }
}

bool Driver::locate(const std::string& path, Point* centre, std::string* error) {
  PathResult r = resolve_path(run_->session().layers(), path);
  if (r.match != PathMatch::Found) {
    *error = r.message;
    return false;
  }
  return clip_centre(*r.clip, centre, error);
}

Driver::Step Driver::input(const Command& c) {
  // The gesture advances time through tick(), so its frames get the same check for an ended app
  // and the same after_tick call as those of a wait.
  PointerInput pointer(run_->stage(), [this] { tick(); });
  std::string error;
  Point target;
  switch (c.verb) {
    case Verb::Press:
      if (!locate(c.path, &target, &error)) return Step::error(error);
      pointer.tap(target);
      break;
    case Verb::Drag: {
      Point from;
      // The number picks the clip to drag from, so 3 means "md3". Both ends are located before the
      // pointer goes down, so a bad path leaves no half-made gesture.
      if (!locate("md" + std::to_string(c.number), &from, &error) || !locate(c.path, &target, &error))
        return Step::error(error);
      pointer.drag(from, target);
      break;
    }
    case Verb::Tap: pointer.tap(c.point); break;
    case Verb::Down: pointer.down(c.point); break;
    case Verb::Move: pointer.move(c.point); break;
    default: pointer.up(c.point); break;
  }
  return Step::next();
}

Driver::Step Driver::platform(const Command& c) {
  switch (c.verb) {
    case Verb::Key: run_->game().key(c.key); break;
    case Verb::Wait: wait_ms(c.number); break;
    case Verb::Ticks:
      for (std::int64_t i = 0; i < c.number && app_running(); ++i) tick();
      break;
    case Verb::AppBackground: run_->game().app_event(AppEvent::Deactivate); break;
    case Verb::AppForeground:
      // The order a device gives them in: the app, then its stage.
      run_->game().app_event(AppEvent::Activate);
      run_->game().app_event(AppEvent::StageActivate);
      break;
    case Verb::Network:
      // Kept in device_ as well as passed to the live run, because start_run hands device_ to the
      // next one. This verb also runs after the app has ended, when only the stored value changes.
      device_.network_up = c.on;
      if (app_running()) run_->network().set_up(c.on);
      break;
    case Verb::AdsFill:
      device_.ads_fill = c.on;
      run_->ads().set_fill(c.on);
      break;
    // Any verb without a case in execute or above ends up here, so a newly added one would close
    // the advert until it gets its own case.
    default: run_->ads().close(); break;
  }
  return Step::next();
}

Answer Driver::answer(const Query& q) {
  // Sources are asked in a fixed order: clips, device, game. nullopt passes the query on, while an
  // error answer ends the search, so an earlier source hides a later one that uses the same name.
  if (auto a = answer_clip_query(q, TreeView{run_->session().layers(), run_->stage().input_enabled()})) return *a;
  DeviceView device{stores_, run_->browser(), run_->app(), run_->ads(), run_->sound()};
  if (auto a = answer_device_query(q, device)) return *a;
  if (auto v = run_->game().query(q.name, q.args)) return Answer::value(*v);
  if (is_game_query(q.name))
    return Answer::error("query '" + q.name + "' needs the game logic, which this build does not have yet");
  return Answer::error("unknown query '" + q.name + "'");
}

Driver::Step Driver::check(const Command& c) {
  Answer a = answer(c.query);
  // A query that cannot be answered is a script error, even when the line expects a value not to
  // match.
  if (!a.ok) return Step::error(a.text);
  if (c.verb == Verb::Echo) {
    out_ << c.query.text << ": " << a.text << '\n';
    return Step::next();
  }
  // Both sides are booleans: for a "not" check expect_equal is false, so a matching value gives
  // true != false and the check fails.
  if (values_match(c.query, a.text, c.value) != c.expect_equal) return Step::failed(a.text);
  ++passed_;
  return Step::next();
}

Driver::Step Driver::screenshot(const Command& c) {
  std::string error;
  if (!write_stage_png(run_->session().layers(), pack_, settings_.font, settings_.bold_font, c.file, &error,
                       [this](const std::string& w) { err_ << "warning: " << w << '\n'; }))
    return Step::error(error);
  return Step::next();
}

}  // namespace vm::app
