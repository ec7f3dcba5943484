#pragma once
// The search of `vellmoor --verify`: every state a player can reach in a
// level, breadth first from the start of a new game, played on the real
// game through the automation driver. States are told apart by their
// content (PlayState::key). A dead end is a state from which the final page
// cannot be reached.

#include <chrono>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/verify_moves.hpp"
#include "app/verify_play.hpp"
#include "app/verify_puzzles.hpp"

namespace vm::app {

// How the search gets back to a state before it tries the next move there.
enum class Restore {
  Load,    // Load of the state's level record, then the moves from there that the record cannot hold
  Replay,  // Play, then every move from the start of the game
};

struct SearchSettings {
  std::size_t max_states = 100000;
  Restore restore = Restore::Load;
  // Before a new run, try the moves already made from the state the search
  // stands in (one, or two in a row) that lead to the state sought.
  bool step_known_moves = true;
};

// One kind of dead end, with the shortest way into it as script lines.
struct DeadEndKind {
  std::string what;                 // what is stuck, in words
  std::size_t states = 0;           // dead ends of this kind
  std::vector<std::string> moves;   // the moves from the start, as the report names them
  std::vector<std::string> script;  // driver lines from start-up into the state, checks included
};

struct SearchReport {
  std::size_t states = 0;      // states found
  std::size_t explored = 0;    // states whose moves were all tried
  std::size_t moves_tried = 0;
  std::size_t dead_ends = 0;
  std::size_t locked = 0;      // states where the input lock stayed on
  std::size_t restores = 0;    // times a state had to be reached again by a new run
  std::size_t stepped = 0;     // times it was reached again by moves already made from where the search stood
  std::size_t mismatches = 0;  // restores and steps that did not land on the state sought
  bool bounded = false;        // the bound stopped the search
  bool final_page_reached = false;
  std::vector<DeadEndKind> kinds;
  std::vector<int> zooms_never_opened;
  std::vector<int> items_never_used;
  std::vector<int> flags_never_tested;  // set in some state, never read by the game
  std::vector<std::string> failures;    // moves that could not be made, in words
  double seconds = 0;
};

class LevelSearch {
 public:
  LevelSearch(VerifyPlay& play, LevelPuzzles puzzles, SearchSettings settings);
  // Runs the whole search. False (with error()) when the game could not be
  // started at all.
  bool run(SearchReport& report);
  const std::string& error() const { return error_; }

 private:
  struct Node {
    PlayState state;
    std::string key;
    int parent = -1;
    Move move;  // the move from the parent
    int depth = 0;
    bool expanded = false;
    bool lost = false;         // could not be reached again, so its moves are unknown
    bool load_failed = false;  // Load of its record did not land on it
    struct Edge {
      int to;
      Move move;
    };
    std::vector<Edge> next;  // the moves tried here that lead elsewhere
  };

  int add(PlayState state, std::string key, int parent, const Move& move);
  bool reach(int id);
  bool step_to(int id);
  bool replay_from(int anchor, int id);
  std::vector<int> path_to(int id) const;
  bool anchored(const Node& n) const;
  void expand(int id, SearchReport& report);
  void analyse(SearchReport& report);
  std::string stuck_in(const Node& n) const;
  bool write_script(int id, DeadEndKind& kind);
  std::vector<std::string> checks_for(const PlayState& s);

  VerifyPlay& play_;
  LevelPuzzles puzzles_;
  SearchSettings settings_;
  std::vector<Node> nodes_;
  std::map<std::string, int> index_;
  int current_ = -1;  // the state the player is in, -1 when unknown
  std::set<int> used_items_;
  std::set<int> opened_zooms_;
  std::size_t restores_ = 0;
  std::size_t stepped_ = 0;
  std::size_t restore_mismatches_ = 0;
  std::string error_;
};

}  // namespace vm::app
