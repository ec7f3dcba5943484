// Cost of the scheduler's phases of one tick against the amount of work in
// them: N tweens all ending in the same tick, and N one-shot delays all due
// in the same tick, beside as many repeating timers that are not due. Both
// should grow in proportion to N (the reported complexity).

#include <benchmark/benchmark.h>

#include <string>

#include "platform/stage.hpp"

namespace {

vm::art::Pack dot_pack(int n) {
  vm::art::Pack pack;
  pack.root = "Root";
  vm::art::Symbol dot;
  dot.name = "Dot";
  pack.symbols["Dot"] = dot;
  vm::art::Symbol root;
  root.name = "Root";
  for (int i = 0; i < n; ++i) {
    vm::art::Placement p;
    p.symbol = "Dot";
    p.name = "d" + std::to_string(i);
    root.items.push_back({vm::art::Item::Kind::Child, root.children.size()});
    root.children.push_back(p);
  }
  pack.symbols["Root"] = root;
  return pack;
}

void BM_TweensEndingInOneTick(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  vm::art::Pack pack = dot_pack(n);
  vm::Stage stage(pack);
  const std::vector<vm::ClipPtr> dots = stage.root()->children();
  int ended = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (const vm::ClipPtr& d : dots) stage.scheduler().tween(d, 10, 10, 0.01, vm::Ease::Default, "t", [&ended] { ++ended; });
    state.ResumeTiming();
    stage.tick();
  }
  benchmark::DoNotOptimize(ended);
  state.SetComplexityN(n);
}
BENCHMARK(BM_TweensEndingInOneTick)->RangeMultiplier(2)->Range(250, 4000)->Complexity()->Unit(benchmark::kMicrosecond);

void BM_TimersDueInOneTick(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  vm::art::Pack pack = dot_pack(0);
  vm::Stage stage(pack);
  int fired = 0;
  for (int i = 0; i < n; ++i) stage.scheduler().repeat(3600 * 1000, "idle", [&fired] { ++fired; });
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < n; ++i) stage.scheduler().delay(i % 20, "due", [&fired] { ++fired; });
    state.ResumeTiming();
    stage.tick();
  }
  benchmark::DoNotOptimize(fired);
  state.SetComplexityN(n);
}
BENCHMARK(BM_TimersDueInOneTick)->RangeMultiplier(2)->Range(250, 4000)->Complexity()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
