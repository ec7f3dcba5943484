/*
 * Builds the engine from its setup and holds what the other engine methods lean on: the script
 * tables indexed by zone and window number, the level state, and clip lookups by instance name.
 * The constructor hands the engine itself to the content's script factories as their kit, then the
 * tables stay while a game's state is replaced by reset_tables or load_tables. Lookups start at
 * the level clip and give null when a clip on the way is absent, which on_press accepts. Queries
 * read the state without changing it.
 */
#include "engine/engine.hpp"

#include "engine/clip_find.hpp"

namespace vm::engine {

// The state is built from the content_ member, not from the setup, so content_ must stay declared
// ahead of state_: members initialise in declaration order.
Engine::Engine(EngineSetup setup)
    : content_(setup.content),
      level_clip_(std::move(setup.level_clip)),
      root_(setup.root),
      stage_(setup.stage),
      host_(setup.host),
      owner_(std::move(setup.owner)),
      state_(fresh_state(content_)) {
  // Extra zones may be numbered past the zoom shots. With zoom_count 12 and an extra zone 14, top
  // is 14 and the tables get 15 entries, 0 to 14.
  int top = content_.zoom_count;
  for (const RoomRange& r : content_.rooms)
    for (int z : r.extra_zones) top = std::max(top, z);
  zones_.resize(static_cast<std::size_t>(top + 1));
  zone_clips_.resize(zones_.size());
  if (content_.zones) {
    // The factory receives the engine while it is still being constructed: windows_ and homes_
    // have no entries yet. A table numbered outside 1 to top is dropped, and a later table for the
    // same zone replaces the earlier one.
    for (ZoneTable& z : content_.zones(*this))
      if (z.zoom > 0 && z.zoom <= top) zones_[static_cast<std::size_t>(z.zoom)] = std::move(z);
  }
  windows_.resize(content_.GME_IN_WIN_ARR.size());
  if (content_.windows) {
    for (WindowTable& w : content_.windows(*this))
      if (w.frame > 0 && w.frame < static_cast<int>(windows_.size()))
        windows_[static_cast<std::size_t>(w.frame)] = std::move(w);
  }
  homes_.resize(static_cast<std::size_t>(content_.GME_TOTAL + 1));
}

// Only the state and the references to open clips go. The script tables and item home positions do
// not depend on a game's progress and are kept.
void Engine::reset_tables() {
  state_ = fresh_state(content_);
  gme_clip_.reset();
  down_clip_.reset();
  down_press_ = false;
}

void Engine::load_tables(LevelState state) {
  state_ = std::move(state);
  gme_clip_.reset();
  down_clip_.reset();
  down_press_ = false;
}

// ---------------------------------------------------------------- kit services

void Engine::delay(int ms, std::string name, std::function<void()> fn) {
  stage_.scheduler().delay(ms, std::move(name), std::move(fn), owner_);
}

void Engine::tween(ClipPtr clip, float x, float y, double seconds, std::string name, std::function<void()> done) {
  stage_.scheduler().tween(std::move(clip), x, y, seconds, Ease::Default, std::move(name), std::move(done), owner_);
}

void Engine::trace(const std::string& name) {
  auto ctx = stage_.context();
  if (ctx && ctx->trace) ctx->trace("step", name);
}

ClipPtr Engine::nav_button(const std::string& name) { return level_clip_ ? level_clip_->child(name) : nullptr; }

ClipPtr Engine::room_clip(int room) { return level_clip_ ? level_clip_->child(numbered_name("Clip", room)) : nullptr; }

// Zone 0 is unused, and an entry in range is null until a clip has been stored for it.
ClipPtr Engine::zone_clip(int zoom) {
  if (zoom <= 0 || zoom >= static_cast<int>(zone_clips_.size())) return nullptr;
  return zone_clips_[static_cast<std::size_t>(zoom)];
}

// The clip and the press mark change together here and in end_subzoom; setting one alone would
// leave them disagreeing.
void Engine::open_subzoom(ClipPtr inner) {
  down_clip_ = std::move(inner);
  down_press_ = true;
}

void Engine::end_subzoom() {
  down_clip_.reset();
  down_press_ = false;
}

ClipPtr Engine::window_clip() { return window(); }

// ---------------------------------------------------------------- clips of every room frame

ClipPtr Engine::panel() const { return level_clip_ ? level_clip_->child("PAN_MC") : nullptr; }

ClipPtr Engine::panel_content() const {
  ClipPtr p = panel();
  return p ? p->child("CONT_MC") : nullptr;
}

ClipPtr Engine::proxy() const { return level_clip_ ? level_clip_->child("called") : nullptr; }

ClipPtr Engine::item_clip(int item) const {
  ClipPtr c = panel_content();
  return c ? c->child(numbered_name("md", item)) : nullptr;
}

ClipPtr Engine::window() const { return level_clip_ ? level_clip_->child("IN_WIN_PAN") : nullptr; }

ClipPtr Engine::close_button() const { return level_clip_ ? level_clip_->child("CloseBtn") : nullptr; }

// An exit_flag of 0 means the level has none, so the state is not asked about flag 0.
bool Engine::exit_under_way() const { return content_.exit_flag > 0 && state_.flag(content_.exit_flag); }

void Engine::on_press(const ClipPtr& clip, const std::string& name, void (Engine::*fn)(Clip&)) {
  if (!clip) return;
  clip->on(PointerKind::Press, name, [this, fn](Clip& c) { (this->*fn)(c); }, owner_);
}

void Engine::on_press(const ClipPtr& clip, const std::string& name, void (Engine::*fn)()) {
  if (!clip) return;
  clip->on(PointerKind::Press, name, [this, fn](Clip&) { (this->*fn)(); }, owner_);
}

// ---------------------------------------------------------------- queries

namespace {

// The whole text must be the number: "12" gives 12, while "12a" uses two of three characters and
// gives nothing. Empty or too large text makes stoi throw, which also ends as no value.
std::optional<int> number_arg(const std::vector<std::string>& args) {
  if (args.size() != 1) return std::nullopt;
  try {
    std::size_t used = 0;
    const int n = std::stoi(args[0], &used);
    if (used != args[0].size()) return std::nullopt;
    return n;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string yes_no(bool b) { return b ? "true" : "false"; }

}  // namespace

// The two names without a number are answered first, because number_arg would reject their empty
// argument list. An empty panel reads "-", otherwise the items follow in panel order, such as
// "7,3".
std::optional<std::string> Engine::query(const std::string& name, const std::vector<std::string>& args) const {
  if (name == "topcount") return std::to_string(state_.GME_TOPCOUNT);
  if (name == "panel") {
    if (state_.GME_ARRAY.empty()) return "-";
    std::string out;
    for (int i : state_.GME_ARRAY) {
      if (!out.empty()) out += ',';
      out += std::to_string(i);
    }
    return out;
  }
  const auto n = number_arg(args);
  if (!n) return std::nullopt;
  if (name == "flag") return yes_no(state_.flag(*n));
  if (name == "held") return yes_no(state_.held(*n));
  if (name == "complete") return yes_no(state_.complete(*n));
  return std::nullopt;
}

}  // namespace vm::engine
