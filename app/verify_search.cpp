/*
 * Plays moves on the real game from the states found so far, then picks out the states that cannot
 * lead to the final page and writes a script into each kind of them. run expands nodes_ in id
 * order; expand returns to its state through reach before each move, and add turns the outcome
 * into a new or known node. analyse then works on the finished graph. One game, play_, serves all
 * of this, so current_ must name the state it stands in, or be -1 when that is unknown.
 */
#include "app/verify_search.hpp"

#include <algorithm>
#include <deque>

#include "engine/level_state.hpp"

namespace vm::app {
namespace {

std::string yes_no(bool b) { return b ? "true" : "false"; }

std::string panel_text(const std::vector<int>& panel) {
  if (panel.empty()) return "-";
  std::string out;
  for (int i : panel) out += (out.empty() ? "" : ",") + std::to_string(i);
  return out;
}

// States from which one of `from` can be reached, following edges backwards.
std::vector<char> reaching(const std::vector<std::vector<int>>& back, const std::vector<int>& from) {
  std::vector<char> seen(back.size(), 0);
  std::deque<int> todo;
  for (int f : from) {
    seen[static_cast<std::size_t>(f)] = 1;
    todo.push_back(f);
  }
  while (!todo.empty()) {
    const int at = todo.front();
    todo.pop_front();
    for (int p : back[static_cast<std::size_t>(at)]) {
      if (seen[static_cast<std::size_t>(p)]) continue;
      // Marking a state as it enters the queue keeps one with several ways on from being queued
      // twice, and ends the walk where moves go in circles.
      seen[static_cast<std::size_t>(p)] = 1;
      todo.push_back(p);
    }
  }
  return seen;
}

}  // namespace

LevelSearch::LevelSearch(VerifyPlay& play, LevelPuzzles puzzles, SearchSettings settings)
    : play_(play), puzzles_(std::move(puzzles)), settings_(settings) {}

// Turns an outcome into a node id, which is its index in nodes_. A known key gives back the old id
// and leaves its parent and move alone, so the path kept is the one found first, which in
// breadth-first order is also a shortest one.
int LevelSearch::add(PlayState state, std::string key, int parent, const Move& move) {
  if (auto it = index_.find(key); it != index_.end()) return it->second;
  Node n;
  n.state = std::move(state);
  n.key = key;
  n.parent = parent;
  n.move = move;
  n.depth = parent < 0 ? 0 : nodes_[static_cast<std::size_t>(parent)].depth + 1;
  if (n.state.game.state.GME_TOPCOUNT > 0) opened_zooms_.insert(n.state.game.state.GME_TOPCOUNT);
  const int id = static_cast<int>(nodes_.size());
  nodes_.push_back(std::move(n));
  index_.emplace(std::move(key), id);
  return id;
}

std::vector<int> LevelSearch::path_to(int id) const {
  std::vector<int> path;
  for (int at = id; at >= 0; at = nodes_[static_cast<std::size_t>(at)].parent) path.push_back(at);
  std::reverse(path.begin(), path.end());
  return path;
}

// Only such a state may serve as a loading point for reach. load_failed bars a record whose load
// has once missed, so that it is not tried again.
bool LevelSearch::anchored(const Node& n) const {
  const PlayState& s = n.state;
  return s.window == 0 && s.subzoom.empty() && !s.final_page && !s.locked && !n.load_failed;
}

// The game must already stand in anchor, and anchor must lie on the path to id, because the search
// result is stepped past without a check. When anchor is id itself, no move is made.
bool LevelSearch::replay_from(int anchor, int id) {
  const std::vector<int> path = path_to(id);
  auto it = std::find(path.begin(), path.end(), anchor);
  for (++it; it != path.end(); ++it)
    if (!make_move(play_, nodes_[static_cast<std::size_t>(*it)].move, puzzles_)) return false;
  return true;
}

// Moves already made from the state the search stands in (one, or one and
// one more from where it leads) that lead to `id`: a few ticks instead of a
// new run. The state is checked on the way; a move that lands elsewhere
// leaves it to a new run.
bool LevelSearch::step_to(int id) {
  if (current_ < 0 || !settings_.step_known_moves) return false;
  const Node& from = nodes_[static_cast<std::size_t>(current_)];
  std::vector<const Node::Edge*> way;
  for (const Node::Edge& e : from.next) {
    if (e.to == id) {
      way = {&e};
      break;
    }
    // A two-move way is kept while the scan goes on, because a later edge may lead to id directly
    // and then replaces it.
    if (!way.empty()) continue;
    for (const Node::Edge& f : nodes_[static_cast<std::size_t>(e.to)].next)
      if (f.to == id) {
        way = {&e, &f};
        break;
      }
  }
  if (way.empty()) return false;
  for (const Node::Edge* e : way) {
    const Move move = e->move;
    const int to = e->to;
    // The key is compared after each move, so a wrong landing on the first of two stops the second
    // from being played. The place is then unknown, and reach goes on to a new run.
    if (!make_move(play_, move, puzzles_) || play_.state().key() != nodes_[static_cast<std::size_t>(to)].key) {
      ++restore_mismatches_;
      current_ = -1;
      return false;
    }
    current_ = to;
  }
  ++stepped_;
  return true;
}

bool LevelSearch::reach(int id) {
  if (current_ == id) return true;
  if (step_to(id)) return true;
  current_ = -1;
  const std::vector<int> path = path_to(id);
  // The nearest state on the way that Load alone brings back (or the start).
  int anchor = path.front();
  // The last loadable state on the path wins, as it leaves the fewest moves to replay. For a path
  // 0, 3, 8, 12 with 3 and 8 loadable, anchor ends as 8 and only the move into 12 is played.
  if (settings_.restore == Restore::Load)
    for (int at : path)
      if (at != path.front() && anchored(nodes_[static_cast<std::size_t>(at)])) anchor = at;
  bool started = false;
  if (anchor != path.front()) {
    Node& a = nodes_[static_cast<std::size_t>(anchor)];
    // A load counts only if it lands on the same key; otherwise the run falls back to a new game
    // and the whole path.
    started = play_.start_loaded(a.state.game) && play_.state().key() == a.key;
    if (!started) {
      ++restore_mismatches_;
      a.load_failed = true;
    }
  }
  if (!started) {
    anchor = path.front();
    if (!play_.start_fresh()) return false;
  }
  ++restores_;
  if (!replay_from(anchor, id)) return false;
  if (play_.state().key() != nodes_[static_cast<std::size_t>(id)].key) {
    ++restore_mismatches_;
    return false;
  }
  current_ = id;
  return true;
}

void LevelSearch::expand(int id, SearchReport& report) {
  Node& node = nodes_[static_cast<std::size_t>(id)];
  node.expanded = true;
  // These states get no edges. A final page counts as a win in analyse, while a locked state
  // without one becomes a dead end.
  if (node.state.final_page || node.state.locked) return;
  if (!reach(id)) {
    nodes_[static_cast<std::size_t>(id)].lost = true;
    report.failures.push_back("state " + std::to_string(id) + " could not be reached again" +
                              (play_.error().empty() ? std::string() : ": " + play_.error()));
    return;
  }
  const std::vector<Move> moves = list_moves(play_, puzzles_);
  for (const Move& m : moves) {
    // The move before may have taken the game elsewhere, so each move begins by coming back. If
    // nothing had changed, reach returns at once.
    if (!reach(id)) {
      nodes_[static_cast<std::size_t>(id)].lost = true;
      report.failures.push_back("state " + std::to_string(id) + " could not be reached again");
      return;
    }
    ++report.moves_tried;
    if (!make_move(play_, m, puzzles_)) {
      report.failures.push_back(m.label() + ": " + play_.error());
      current_ = -1;
      continue;
    }
    PlayState after = play_.state();
    std::string key = after.key();
    if (key == nodes_[static_cast<std::size_t>(id)].key) continue;  // nothing happened: still here
    if (m.kind == Move::Kind::Item || m.kind == Move::Kind::Drag) used_items_.insert(m.item);
    const int next = add(std::move(after), std::move(key), id, m);
    // The list is looked up afresh because add may grow nodes_ and relocate its elements, after
    // which the reference node must not be used. One edge per target is enough for the graph, so
    // only the first move that leads there is kept.
    auto& edges = nodes_[static_cast<std::size_t>(id)].next;
    if (std::none_of(edges.begin(), edges.end(), [next](const Node::Edge& e) { return e.to == next; }))
      edges.push_back({next, m});
    current_ = next;
  }
}

bool LevelSearch::run(SearchReport& report) {
  const auto began = std::chrono::steady_clock::now();
  const engine::LevelContent& content = play_.content();
  // Flags are numbered from 1, so slot 0 stays unused. The recorder goes on before the game
  // starts, so that flag reads during start-up count too.
  std::vector<char> reads(static_cast<std::size_t>(content.flag_count + 1), 0);
  engine::record_flag_reads(&reads);
  const bool started = play_.start_fresh();
  if (!started) {
    engine::record_flag_reads(nullptr);
    error_ = play_.error();
    return false;
  }
  PlayState first = play_.state();
  std::string key = first.key();
  current_ = add(std::move(first), std::move(key), -1, Move{});
  std::size_t explored = 0;
  // expand appends to nodes_ while this loop runs, so it goes by index and asks for the size each
  // time round. Taking the ids in rising order is what makes the search breadth first.
  for (std::size_t id = 0; id < nodes_.size(); ++id) {
    if (explored >= settings_.max_states) {
      report.bounded = true;
      break;
    }
    expand(static_cast<int>(id), report);
    ++explored;
  }
  report.explored = explored;
  report.states = nodes_.size();
  report.restores = restores_;
  report.stepped = stepped_;
  report.mismatches = restore_mismatches_;
  analyse(report);
  // reads is a local, so the recorder must let go of it before run returns, as on the early return
  // above. It stays on through analyse, so flag reads while the scripts are played count too.
  engine::record_flag_reads(nullptr);
  for (int f = 1; f <= content.flag_count; ++f) {
    bool set = false;
    for (const Node& n : nodes_)
      if (n.state.game.state.flag(f)) set = true;
    if (set && !reads[static_cast<std::size_t>(f)]) report.flags_never_tested.push_back(f);
  }
  report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  return true;
}

// An empty result means that neither case applies, and analyse then names the kind by a move. The
// room number is GME_FRAME less one, so frame 3 reads as "room a2".
std::string LevelSearch::stuck_in(const Node& n) const {
  const PlayState& s = n.state;
  const engine::LevelContent& content = play_.content();
  if (s.locked) {
    const engine::LevelState& t = s.game.state;
    return "the input lock stays on (room a" + std::to_string(t.GME_FRAME - 1) +
           (t.GME_TOPCOUNT > 0 ? ", zoom shot " + std::to_string(t.GME_TOPCOUNT) + " open)" : ")");
  }
  if (s.window > 0 && !s.close_shown && s.window < static_cast<int>(content.GME_IN_WIN_ARR.size())) {
    const int item = content.GME_IN_WIN_ARR[static_cast<std::size_t>(s.window)];
    if (!s.game.state.in_panel(item))
      return "the examine window stays open on item " + std::to_string(item) + " (frame " + std::to_string(s.window) +
             "): the item has left the panel and the close button is hidden";
  }
  return {};
}

void LevelSearch::analyse(SearchReport& report) {
  const std::size_t count = nodes_.size();
  std::vector<std::vector<int>> back(count);
  std::vector<int> finals, open;
  for (std::size_t id = 0; id < count; ++id) {
    const Node& n = nodes_[id];
    for (const Node::Edge& e : n.next) back[static_cast<std::size_t>(e.to)].push_back(static_cast<int>(id));
    if (n.state.final_page) finals.push_back(static_cast<int>(id));
    if (!n.expanded || n.lost) open.push_back(static_cast<int>(id));
    if (n.state.locked && !n.state.final_page) ++report.locked;
  }
  report.final_page_reached = !finals.empty();
  const std::vector<char> wins = reaching(back, finals);
  // A state that leads to one not yet explored may still lead on to the end.
  const std::vector<char> unknown = reaching(back, open);
  std::vector<char> dead(count, 0);
  for (std::size_t id = 0; id < count; ++id) dead[id] = !wins[id] && !unknown[id];

  // Kinds: what is stuck, or else the move that first led where the final
  // page cannot be reached. Nodes are in breadth-first order, so the first
  // of a kind is the nearest to the start.
  std::vector<std::string> kind_of(count);
  std::map<std::string, std::size_t> kind_index;
  std::vector<int> first_of;
  for (std::size_t id = 0; id < count; ++id) {
    if (!dead[id]) continue;
    ++report.dead_ends;
    const Node& n = nodes_[id];
    std::string what = stuck_in(n);
    if (what.empty()) {
      const int p = n.parent;
      // A parent's id is lower than its child's, so its kind is already set. If state 4 is the
      // first dead one on its path, dead states 9 and 15 below it take over its text, unless they
      // are stuck in a way of their own.
      what = p >= 0 && dead[static_cast<std::size_t>(p)] && !kind_of[static_cast<std::size_t>(p)].empty()
                 ? kind_of[static_cast<std::size_t>(p)]
                 : "the final page can no longer be reached after '" + n.move.label() + "'";
    }
    kind_of[id] = what;
    auto [it, fresh] = kind_index.emplace(what, report.kinds.size());
    if (fresh) {
      DeadEndKind k;
      k.what = what;
      report.kinds.push_back(k);
      first_of.push_back(static_cast<int>(id));
    }
    ++report.kinds[it->second].states;
  }
  for (std::size_t k = 0; k < report.kinds.size(); ++k) write_script(first_of[k], report.kinds[k]);

  const engine::LevelContent& content = play_.content();
  for (int z = 1; z <= content.zoom_count; ++z)
    if (!opened_zooms_.count(z)) report.zooms_never_opened.push_back(z);
  for (int i = 1; i <= content.GME_TOTAL; ++i)
    if (!used_items_.count(i)) report.items_never_used.push_back(i);
}

// The game must stand in s when this is called: the two clip labels are read from the live game,
// the rest from s. A level clip without a driver path gets no label line.
std::vector<std::string> LevelSearch::checks_for(const PlayState& s) {
  std::vector<std::string> lines;
  const engine::LevelState& t = s.game.state;
  const std::string clip = driver_path(play_, *play_.level_clip());
  if (!clip.empty()) lines.push_back("expect label " + clip + " == " + play_.level_clip()->current_label());
  lines.push_back("expect topcount == " + std::to_string(t.GME_TOPCOUNT));
  lines.push_back("expect panel == " + panel_text(t.GME_ARRAY));
  if (ClipPtr w = play_.level_clip()->child("IN_WIN_PAN")) lines.push_back("expect label IN_WIN_PAN == " + w->current_label());
  lines.push_back(std::string("expect visible CloseBtn == ") + yes_no(s.close_shown));
  lines.push_back(std::string("expect lock == ") + (s.locked ? "on" : "off"));
  const engine::LevelContent& content = play_.content();
  for (int f = 1; f <= content.flag_count; ++f) lines.push_back("expect flag " + std::to_string(f) + " == " + yes_no(t.flag(f)));
  for (int i = 1; i <= content.GME_TOTAL; ++i) lines.push_back("expect held " + std::to_string(i) + " == " + yes_no(t.held(i)));
  return lines;
}

bool LevelSearch::write_script(int id, DeadEndKind& kind) {
  const Node& target = nodes_[static_cast<std::size_t>(id)];
  current_ = -1;
  // One unbroken game from start-up: what a tester's run of the script does.
  if (!play_.start_fresh()) return false;
  const std::vector<int> path = path_to(id);
  // path[0] is the start, which no move led to. If a later move cannot be made, kind.moves ends
  // with that move and kind.script stays empty.
  for (std::size_t k = 1; k < path.size(); ++k) {
    const Move& m = nodes_[static_cast<std::size_t>(path[k])].move;
    kind.moves.push_back(m.label());
    if (!make_move(play_, m, puzzles_)) return false;
  }
  const PlayState reached = play_.state();
  kind.script = {"# A dead end of level " + std::to_string(play_.content().level) + ": " + kind.what + ".",
                 "# Written by vellmoor --verify " + std::to_string(play_.content().level) + ": the shortest way there, " +
                     std::to_string(path.size() - 1) + " moves from the start of a new game."};
  if (reached.key() != target.key)
    kind.script.push_back("# Note: played in one go, these moves did not land exactly on the state the search found.");
  for (const std::string& l : play_.lines()) kind.script.push_back(l);
  // The checks describe the state this run reached, not the one sought, so they agree with the
  // moves even when the note above was added.
  for (const std::string& l : checks_for(reached)) kind.script.push_back(l);
  return reached.key() == target.key;
}

}  // namespace vm::app
