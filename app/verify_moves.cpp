#include "app/verify_moves.hpp"

#include <algorithm>
#include <cmath>

#include "app/clip_paths.hpp"
#include "app/pointer_input.hpp"
#include "engine/clip_find.hpp"
#include "platform/stage.hpp"

namespace vm::app {
namespace {

constexpr const char* kNavButtons[] = {"RightBtn", "LeftBtn", "UpBtn", "DownBtn"};
constexpr int kPanelPages = 9;

bool starts_with(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// A pick-up's picture: obj<i>_0.
bool is_pickup(const std::string& name) {
  return starts_with(name, "obj") && name.size() > 5 && name.compare(name.size() - 2, 2, "_0") == 0;
}

// Visible clips at or below `root` whose name passes `want`, in display order.
template <typename Want>
void collect_shown(const ClipPtr& root, const Want& want, std::vector<ClipPtr>& out) {
  if (!root || !root->visible()) return;
  if (want(*root)) out.push_back(root);
  for (const ClipPtr& c : root->children()) collect_shown(c, want, out);
}

bool answers_press(const Clip& c) { return c.pressable() || c.has_handler(PointerKind::Down); }

// Where a player may press or drop now: the open close-up, else the room;
// and the examine window's content when it shows one.
std::vector<ClipPtr> play_areas(VerifyPlay& play) {
  flow::Level& level = play.level();
  const ClipPtr lc = play.level_clip();
  std::vector<ClipPtr> areas;
  if (ClipPtr open = level.engine().GME_CLIP(); open && level.engine().tables().GME_TOPCOUNT > 0) {
    areas.push_back(open);
  } else {
    const int frame = lc->current_frame();
    if (engine::is_room_frame(play.content().rooms, frame))
      if (ClipPtr room = lc->child(engine::numbered_name("Clip", frame - 1))) areas.push_back(room);
  }
  const int k = level.engine().window_frame();
  if (k > 0)
    if (ClipPtr w = lc->child("IN_WIN_PAN"))
      if (ClipPtr content = w->child(engine::numbered_name("in_", k))) areas.push_back(content);
  return areas;
}

bool lands_on(VerifyPlay& play, Point p, const Clip& clip) {
  for (const Clip* c = play.stage().hit(p); c; c = c->parent())
    if (c == &clip) return true;
  return false;
}

std::string coordinate(float v) {
  const long whole = std::lround(v);
  return std::to_string(whole);
}

// The line that presses `clip` as a finger would: on the centre of its box
// when that lands on it, else on the first point of its box (row by row)
// where it shows on top. Empty when it shows nowhere on top.
std::string aimed_press(VerifyPlay& play, const Clip& clip, const std::string& path) {
  const Rect box = clip.bounds();
  if (box.empty()) return {};
  if (lands_on(play, box.centre(), clip)) return "press " + path;
  constexpr int kGrid = 12;
  for (int row = 0; row < kGrid; ++row) {
    for (int col = 0; col < kGrid; ++col) {
      const Point p{std::round(box.x + box.w * (static_cast<float>(col) + 0.5f) / kGrid),
                    std::round(box.y + box.h * (static_cast<float>(row) + 0.5f) / kGrid)};
      if (p.x < 0 || p.y < 0 || p.x >= 800 || p.y >= 480) continue;
      if (lands_on(play, p, clip)) return "tap " + coordinate(p.x) + " " + coordinate(p.y);
    }
  }
  return {};
}

void add_press(VerifyPlay& play, const Clip& c, std::vector<Move>& moves) {
  const std::string path = driver_path(play, c);
  if (path.empty() || aimed_press(play, c, path).empty()) return;
  Move m;
  m.kind = Move::Kind::Press;
  m.path = path;
  moves.push_back(m);
}

bool examinable(const engine::LevelContent& content, int item) {
  return std::find(content.GME_IN_WIN_ARR.begin() + 1, content.GME_IN_WIN_ARR.end(), item) !=
         content.GME_IN_WIN_ARR.end();
}

bool draggable(const engine::LevelContent& content, int item) {
  return item > 0 && item < static_cast<int>(content.OBJECT_PROC_ARR.size()) &&
         content.OBJECT_PROC_ARR[static_cast<std::size_t>(item)].form != engine::UseForm::None;
}

ClipPtr panel_item(VerifyPlay& play, int item) {
  ClipPtr panel = play.level_clip()->child("PAN_MC");
  ClipPtr content = panel ? panel->child("CONT_MC") : nullptr;
  return content ? content->child(engine::numbered_name("md", item)) : nullptr;
}

// The item is where a finger finds it: its centre is on the stage and the
// topmost clip there is the item or part of it.
bool within_reach(VerifyPlay& play, const Clip& md) {
  const Rect box = md.bounds();
  if (box.empty()) return false;
  const Point p = box.centre();
  if (p.x < 0 || p.y < 0 || p.x > 800 || p.y > 480) return false;
  for (const Clip* c = play.stage().hit(p); c; c = c->parent())
    if (c == &md) return true;
  return false;
}

// Scrolls the panel with its arrows until the item is within reach.
bool bring_into_reach(VerifyPlay& play, int item) {
  for (int n = 0; n < kPanelPages; ++n) {
    ClipPtr md = panel_item(play, item);
    if (!md) return false;
    if (within_reach(play, *md)) return true;
    const bool below = md->bounds().centre().y > 240;
    if (!play.run(below ? "press Up_Arr" : "press Down_Arr")) return false;
    play.settle();
  }
  return true;
}

}  // namespace

std::string Move::label() const {
  switch (kind) {
    case Kind::Press: return "press " + path;
    case Kind::Item: return "press md" + std::to_string(item);
    case Kind::Drag: return "drag " + std::to_string(item) + " " + path;
    case Kind::Solve: return "solve zoom shot " + std::to_string(zoom);
  }
  return {};
}

std::string press_line(VerifyPlay& play, const Clip& clip) {
  const std::string path = driver_path(play, clip);
  return path.empty() ? std::string() : aimed_press(play, clip, path);
}

std::string driver_path(VerifyPlay& play, const Clip& clip) {
  std::string path;
  const std::vector<const Clip*> roots = play.layers();
  // A clip inside a close-up or the window is named with its parent too
  // ("m13_1/clickmc"), so that a script says where the press goes.
  const ClipPtr level_clip = play.level_clip();
  const Clip* level = level_clip.get();
  const Clip* parent = clip.parent();
  const bool inside = parent && !parent->name().empty() && parent != level && parent->parent() != level;
  for (const Clip* c = &clip; c && c->parent(); c = c->parent()) {
    if (c->name().empty()) return {};
    path = path.empty() ? c->name() : c->name() + "/" + path;
    if (inside && c == &clip) continue;
    const PathResult r = resolve_path(roots, path);
    if (r.match == PathMatch::Found && r.clip == &clip) return path;
    if (r.match == PathMatch::Found) return {};  // the path leads elsewhere
  }
  return {};
}

std::vector<Move> list_moves(VerifyPlay& play, const LevelPuzzles& puzzles) {
  std::vector<Move> moves;
  if (!play.in_play()) return moves;
  flow::Level& level = play.level();
  const ClipPtr lc = play.level_clip();
  const engine::LevelContent& content = play.content();
  const int open = level.engine().tables().GME_TOPCOUNT;

  for (const char* name : kNavButtons)
    if (ClipPtr b = lc->child(name); b && b->visible_on_stage() && b->pressable()) add_press(play, *b, moves);

  const std::vector<ClipPtr> areas = play_areas(play);
  // Zoom shots that open on a press (only in the room view).
  const int room = lc->current_frame() - 1;
  if (open == 0 && room >= 1 && room <= 4 && !areas.empty() && areas[0]->parent() == lc.get()) {
    const engine::RoomRange& range = content.rooms[static_cast<std::size_t>(room - 1)];
    for (int n = range.first; n <= range.last; ++n)
      if (ClipPtr c = areas[0]->child(engine::numbered_name("m", n)); c && c->visible_on_stage() && c->pressable())
        add_press(play, *c, moves);
  }
  // Spots and pick-ups; the drop areas shown.
  std::vector<ClipPtr> spots, drops;
  for (const ClipPtr& area : areas) {
    collect_shown(area, [](const Clip& c) { return (c.name() == "clickmc" || is_pickup(c.name())) && answers_press(c); },
                  spots);
    collect_shown(area, [](const Clip& c) { return c.name() == "hitMc"; }, drops);
  }
  for (const ClipPtr& s : spots) add_press(play, *s, moves);

  for (int item : level.engine().tables().GME_ARRAY) {
    if (examinable(content, item)) {
      Move m;
      m.kind = Move::Kind::Item;
      m.item = item;
      moves.push_back(m);
    }
    if (!draggable(content, item)) continue;
    for (const ClipPtr& d : drops) {
      const std::string path = driver_path(play, *d);
      if (path.empty()) continue;
      Move m;
      m.kind = Move::Kind::Drag;
      m.item = item;
      m.path = path;
      moves.push_back(m);
    }
  }

  if (ClipPtr close = lc->child("CloseBtn"); close && close->visible_on_stage() && close->pressable())
    add_press(play, *close, moves);

  if (open > 0 && puzzle_armed(play, open, puzzles)) {
    Move m;
    m.kind = Move::Kind::Solve;
    m.zoom = open;
    moves.push_back(m);
  }
  return moves;
}

bool make_move(VerifyPlay& play, const Move& move, const LevelPuzzles& puzzles) {
  switch (move.kind) {
    case Move::Kind::Press: {
      const PathResult r = resolve_path(play.layers(), move.path);
      const std::string line = r.clip ? aimed_press(play, *r.clip, move.path) : std::string();
      if (!play.run(line.empty() ? "press " + move.path : line)) return false;
      break;
    }
    case Move::Kind::Item:
      if (!bring_into_reach(play, move.item) || !play.run("press md" + std::to_string(move.item))) return false;
      break;
    case Move::Kind::Drag:
      if (!bring_into_reach(play, move.item) || !play.run("drag " + std::to_string(move.item) + " " + move.path))
        return false;
      break;
    case Move::Kind::Solve:
      return solve_puzzle(play, move.zoom, puzzles);
  }
  play.settle();
  return true;
}

}  // namespace vm::app
