// Start-up of the game against a bare SDL window: reading the game's art pack
// (every level's art) and checking it against what the game needs, next to
// opening and closing a window with a renderer and no content at all. The
// goal is a game start-up under three bare windows.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "app/game_registry.hpp"
#include "platform/art_loader.hpp"

namespace {

void BM_BareSdlWindow(benchmark::State& state) {
  for (auto _ : state) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      state.SkipWithError(SDL_GetError());
      return;
    }
    SDL_Window* w = SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 800, 480, SDL_WINDOW_HIDDEN);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (r) {
      SDL_RenderClear(r);
      SDL_RenderPresent(r);
      SDL_DestroyRenderer(r);
    }
    if (w) SDL_DestroyWindow(w);
    SDL_Quit();
  }
}
BENCHMARK(BM_BareSdlWindow)->Unit(benchmark::kMillisecond);

void BM_LoadAndCheckGamePack(benchmark::State& state) {
  const std::string dir = std::string(VM_ASSET_DIR) + "/game";
  const vm::art::Contract& contract = vm::app::game_registration().art_contract;
  for (auto _ : state) {
    auto result = vm::art::load_pack(dir);
    if (!result.ok()) {
      state.SkipWithError(result.errors.front().c_str());
      return;
    }
    benchmark::DoNotOptimize(vm::art::check_contract(*result.pack, contract));
  }
}
BENCHMARK(BM_LoadAndCheckGamePack)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
