// What `vellmoor --verify` pays to stand in a state again before its next
// move: a new run through start-up and Play, or a new run with the state's
// record in the level's store and Load; and the whole search of each level
// each way.

#include <benchmark/benchmark.h>

#include "app/game_registry.hpp"
#include "app/verify_search.hpp"
#include "platform/art_loader.hpp"

namespace {

using namespace vm;

const art::Pack& pack() {
  static const art::LoadResult loaded = art::load_pack(std::string(VM_ASSET_DIR) + "/game");
  return *loaded.pack;
}

const app::Config& config() {
  static const app::Config c = app::default_config();
  return c;
}

void BM_StartAndPlay(benchmark::State& state) {
  app::VerifyPlay play(pack(), config(), *app::level_content(1));
  for (auto _ : state) benchmark::DoNotOptimize(play.start_fresh());
}
BENCHMARK(BM_StartAndPlay)->Unit(benchmark::kMillisecond);

// A game some moves in: every first move of the states on the way.
void BM_StartAndLoad(benchmark::State& state) {
  app::VerifyPlay play(pack(), config(), *app::level_content(1));
  const app::LevelPuzzles puzzles = app::level_puzzles(1);
  play.start_fresh();
  for (int n = 0; n < 8; ++n) {
    const std::vector<app::Move> moves = app::list_moves(play, puzzles);
    if (moves.empty()) break;
    app::make_move(play, moves.back(), puzzles);
  }
  const flow::SavedGame game = play.state().game;
  for (auto _ : state) benchmark::DoNotOptimize(play.start_loaded(game));
}
BENCHMARK(BM_StartAndLoad)->Unit(benchmark::kMillisecond);

// The whole search of a level: Load or replay for a new run, with or
// without going back by moves already tried.
void BM_VerifyLevel(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  app::SearchSettings settings;
  settings.restore = state.range(1) == 0 ? app::Restore::Load : app::Restore::Replay;
  settings.step_known_moves = state.range(2) != 0;
  for (auto _ : state) {
    app::VerifyPlay play(pack(), config(), *app::level_content(level));
    app::LevelSearch search(play, app::level_puzzles(level), settings);
    app::SearchReport report;
    search.run(report);
    state.counters["states"] = static_cast<double>(report.states);
    state.counters["restores"] = static_cast<double>(report.restores);
    state.counters["stepped"] = static_cast<double>(report.stepped);
  }
}
BENCHMARK(BM_VerifyLevel)
    ->ArgNames({"level", "replay", "step"})
    ->Args({1, 0, 1})
    ->Args({1, 0, 0})
    ->Args({1, 1, 1})
    ->Args({2, 0, 1})
    ->Args({2, 0, 0})
    ->Args({3, 0, 1})
    ->Args({3, 0, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
