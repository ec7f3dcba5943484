// What a save costs the player: the whole record of a level as large as the
// largest real one, written durably (temporary file, sync, rename, folder
// sync) into a store file; and reading it back with its checks.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "flow/level_save.hpp"
#include "platform/desktop/file_store.hpp"

namespace {

using vm::flow::LevelFit;
using vm::flow::SavedGame;

// 27 items, 53 flags, 36 zoom shots of one or two references each.
LevelFit large_level() {
  LevelFit fit;
  vm::engine::LevelState& s = fit.fresh;
  s.GME_TOTAL = 27;
  s.GME_BTNARR = {{}, {}, {0, 1, 0, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}};
  // Numbering starts at 1 and slot 0 is spare, so each list is one longer than its count: 37 for
  // 36 zoom shots, 54 for 53 flags, 28 for 27 items.
  s.COMPLETE_ARR.assign(37, 0);
  s.HIT_ID_ARR.assign(54, 0);
  s.OBJECTTAKE_ARR.assign(28, {0, 0});
  s.OBJECTTAKE_ARR[0] = {};
  s.ZOOM_COMPLETE_ARR.assign(37, {0, 0});
  s.ZOOM_COMPLETE_ARR[0] = {};
  s.ZOOM_COMPLETE_ARR[13] = {0, 0, 0};
  // Each room ends just before the next one's first zoom shot, giving 1-10, 11-19, 20-27 and
  // 28-36; the fifth number only closes the last room.
  const int firsts[] = {1, 11, 20, 28, 37};
  for (std::size_t r = 0; r < 4; ++r) {
    fit.rooms[r].first = firsts[r];
    fit.rooms[r].last = firsts[r + 1] - 1;
  }
  return fit;
}

SavedGame half_played(const LevelFit& fit) {
  SavedGame g{fit.fresh, 4557, 123, false};
  // Odd flags only: 27 of the 53 are set.
  for (int f = 1; f <= 53; f += 2) g.state.set_flag(f);
  for (int i = 1; i <= 14; ++i) g.state.set_held(i);
  g.state.GME_ARRAY = {14, 12, 9, 3, 1};
  g.state.GME_FRAME = 4;
  g.state.GME_TOPCOUNT = 22;
  return g;
}

std::string scratch_folder() {
  // The process id keeps two runs at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("vellmoor_save_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir.string();
}

void BM_SaveDurably(benchmark::State& state) {
  const std::string dir = scratch_folder();
  const LevelFit fit = large_level();
  vm::FileStoreProvider stores(dir, {});
  vm::flow::LevelSave save({stores, "Vellmoor_02", fit, {}, {}});
  SavedGame game = half_played(fit);
  for (auto _ : state) {
    // A changed score makes each record differ from the one saved before it.
    game.Score += 7;
    // SkipWithError does not leave the function, so the folder is still removed below.
    if (!save.save(game)) state.SkipWithError("the save did not reach the disk");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveDurably)->Unit(benchmark::kMillisecond);

void BM_ReadAndCheck(benchmark::State& state) {
  const std::string dir = scratch_folder();
  const LevelFit fit = large_level();
  vm::FileStoreProvider stores(dir, {});
  {
    vm::flow::LevelSave first({stores, "Vellmoor_02", fit, {}, {}});
    first.save(half_played(fit));
  }
  for (auto _ : state) {
    // Each pass builds its own provider and save object instead of reusing the writer's, so their
    // construction counts in the measured time.
    vm::FileStoreProvider fresh_run(dir, {});
    vm::flow::LevelSave save({fresh_run, "Vellmoor_02", fit, {}, {}});
    auto game = save.load();
    benchmark::DoNotOptimize(game);
    if (!game) state.SkipWithError("the saved game did not load");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ReadAndCheck)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
