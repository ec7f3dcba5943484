// Cost of one logic tick of a scene of a few hundred clips, with a few timers
// running and tweens moving clips. The argument is the share of the 300
// tiles (in percent) that play their 30-frame timeline, moving a child; the
// rest stand still, as most clips of a room do.

#include <benchmark/benchmark.h>

#include "bench_scene.hpp"
#include "platform/stage.hpp"

namespace {

void keep_sliding(vm::Stage& stage, vm::ClipPtr clip, bool right) {
  stage.scheduler().tween(clip, clip->x() + (right ? 30.0f : -30.0f), clip->y(), 0.5, vm::Ease::Default, "slide",
                          [&stage, clip, right] { keep_sliding(stage, clip, !right); });
}

void BM_LogicTick(benchmark::State& state) {
  vm::art::Pack pack = vm::bench::bench_pack();
  vm::Stage stage(pack);
  int fired = 0;
  for (int i = 0; i < 8; ++i) stage.scheduler().repeat(100 + 50 * i, "timer", [&fired] { ++fired; });
  for (int i = 0; i < 20; ++i) keep_sliding(stage, stage.root()->child("t" + std::to_string(i * 7)), i % 2 == 0);
  const int playing_percent = static_cast<int>(state.range(0));
  for (int i = 0; i < 300; ++i)
    if (i % 100 >= playing_percent) stage.root()->child("t" + std::to_string(i))->stop();
  stage.run_ticks(3);
  for (auto _ : state) stage.tick();
  std::vector<vm::ClipPtr> all;
  stage.root()->collect(all);
  state.counters["clips"] = static_cast<double>(all.size());
  benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_LogicTick)->Arg(100)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
