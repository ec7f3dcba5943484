// Start-up cost of reading an art pack: a generated pack of a few thousand
// shapes spread over many symbols, in a pack folder and an included file.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/art_loader.hpp"

namespace {

// Each symbol but S0 places the one before it as a child, so the symbols form a chain down to S0.
// The shapes cycle through four kinds: of 25, seven are rects and six are of each other kind.
std::string symbol_json(int index, int shapes) {
  std::string s = "\"S" + std::to_string(index) + "\": {\"frames\": 4, \"labels\": {\"a1\": 1, \"a2\": 3}, \"items\": [";
  for (int i = 0; i < shapes; ++i) {
    if (i) s += ",";
    switch (i % 4) {
      case 0: s += R"({"shape": "rect", "x": 1, "y": 2, "w": 30, "h": 20, "fill": "#102030", "frames": [1, 2]})"; break;
      case 1: s += R"({"shape": "roundrect", "w": 30, "h": 20, "radius": 4, "fill": "#a0b0c0", "stroke": "#000000"})"; break;
      case 2: s += R"({"shape": "polygon", "points": [[0, 0], [10, 0], [5, 8], [2, 9]], "fill": "#ff000080"})"; break;
      default: s += R"({"shape": "text", "name": "t)" + std::to_string(i) + R"(", "text": "12", "w": 40, "h": 20, "size": 14})";
    }
  }
  if (index > 0) s += R"(, {"clip": "S)" + std::to_string(index - 1) + R"(", "name": "child", "keys": [{"frame": 1, "x": 5, "tween": true}, {"frame": 4, "x": 50}]})";
  return s + "]}";
}

// Writes pack.json (half the symbols) and more.json (the rest) under a fresh folder.
std::string write_pack(int symbols, int shapes_per_symbol) {
  const auto folder = std::filesystem::temp_directory_path() / "vellmoor_art_load_bench";
  std::filesystem::create_directories(folder);
  // The last symbol is the root, as only from there does the chain lead to every symbol.
  std::string main = R"({"format": 1, "root": "S)" + std::to_string(symbols - 1) + R"(", "include": ["more.json"], "symbols": {)";
  std::string more = R"({"symbols": {)";
  for (int i = 0; i < symbols; ++i) {
    // Odd symbols go to more.json, so each child link crosses files: S3 there places S2 from
    // pack.json.
    std::string& out = i % 2 ? more : main;
    // An opening brace at the end means that this file has no symbol yet, so no comma is due.
    if (out.back() != '{') out += ",";
    out += symbol_json(i, shapes_per_symbol);
  }
  // The unnamed stream closes at the end of its statement, so each file is complete before the
  // folder is loaded.
  std::ofstream(folder / "pack.json") << main << "}}";
  std::ofstream(folder / "more.json") << more << "}}";
  return folder.string();
}

void BM_LoadPack(benchmark::State& state) {
  const int symbols = static_cast<int>(state.range(0));
  // Written outside the timed loop, so only the loading is measured. 40 symbols give 1000 shapes
  // and 160 give 4000.
  const std::string folder = write_pack(symbols, 25);
  for (auto _ : state) {
    auto result = vm::art::load_pack(folder);
    if (!result.ok()) state.SkipWithError(result.errors.front().c_str());
    benchmark::DoNotOptimize(result);
  }
  state.counters["shapes"] = symbols * 25;
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadPack)->Arg(40)->Arg(160)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
