#pragma once
// `vellmoor --verify N`: searches every state a player can reach in level N
// for dead ends (states from which the final page cannot be reached),
// writes the shortest way into each kind of dead end as a driver script,
// and reports what the search saw. Exit code 0 when there is no dead end,
// 1 when there is one.

#include <iosfwd>
#include <string>
#include <vector>

#include "app/config.hpp"
#include "app/verify_search.hpp"
#include "engine/level_content.hpp"
#include "platform/art.hpp"

namespace vm::app {

struct VerifySetup {
  const art::Pack& pack;
  const Config& config;
  const engine::LevelContent& content;
  SearchSettings settings;
  std::string out_dir;  // where the scripts go; empty: the current folder
};

// Runs the search and prints the report on `out`; the scripts' files are
// named in it. 0: no dead end; 1: dead ends; 2: the level could not be
// played or a script could not be written (the reason on `err`).
int verify_level(const VerifySetup& setup, std::ostream& out, std::ostream& err, SearchReport* report = nullptr);

// The file a dead end's script is written to: verify-level<N>-dead-end-<k>.txt.
std::string dead_end_file(int level, std::size_t kind);

}  // namespace vm::app
