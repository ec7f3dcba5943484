// The headless walkthroughs of Levels 2 and 3, start-up to final page, as the
// driver plays them (the goal is under 2 s of CPU each).

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/run_app.hpp"

namespace {

void BM_WalkthroughHeadless(benchmark::State& state, const char* level) {
  const std::string script = std::string(VM_ASSET_DIR) + "/../tests/fixtures/" + level + "/walkthrough.txt";
  for (auto _ : state) {
    std::ostringstream out, err;
    const int code = vm::app::run_app({"--headless", "--script", script}, out, err);
    if (code != 0) {
      state.SkipWithError((out.str() + err.str()).c_str());
      return;
    }
  }
}
BENCHMARK_CAPTURE(BM_WalkthroughHeadless, Level2, "level2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WalkthroughHeadless, Level3, "level3")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
