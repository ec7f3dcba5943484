// The headless Level 2 walkthrough, start-up to final page, as the driver
// plays it (the goal is under 2 s of CPU).

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/run_app.hpp"

namespace {

void BM_Level2WalkthroughHeadless(benchmark::State& state) {
  const std::string script = std::string(VM_ASSET_DIR) + "/../tests/fixtures/level2/walkthrough.txt";
  for (auto _ : state) {
    std::ostringstream out, err;
    const int code = vm::app::run_app({"--headless", "--script", script}, out, err);
    if (code != 0) {
      state.SkipWithError((out.str() + err.str()).c_str());
      return;
    }
  }
}
BENCHMARK(BM_Level2WalkthroughHeadless)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
