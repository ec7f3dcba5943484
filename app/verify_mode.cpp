/*
 * Searches one level for dead ends and turns the search's report into text, script files and an
 * exit code. run_verify_mode builds the settings from the options and passes them to verify_level,
 * which plays the level through one VerifyPlay, lets a LevelSearch drive it and prints what the
 * report holds. The code is 2 when the level has no content, cannot be played or a dead end's
 * script is not written, 1 when dead ends were found, and 0 otherwise.
 */
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <ostream>

#include "app/game_registry.hpp"
#include "app/modes.hpp"
#include "app/verify.hpp"

namespace vm::app {
namespace {

std::string numbers(const std::vector<int>& list) {
  if (list.empty()) return "none";
  std::string out;
  for (int n : list) out += (out.empty() ? "" : ", ") + std::to_string(n);
  return out;
}

// Binary mode keeps each line end a single '\n' on every platform. The file is closed before the
// stream is tested, because the last buffered text may only fail to reach the disk at that point.
bool write_lines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  for (const std::string& l : lines) f << l << '\n';
  f.close();
  return static_cast<bool>(f);
}

}  // namespace

// `kind` counts from 1, so level 2 and kind 1 give "verify-level2-dead-end-1.txt".
std::string dead_end_file(int level, std::size_t kind) {
  return "verify-level" + std::to_string(level) + "-dead-end-" + std::to_string(kind) + ".txt";
}

int verify_level(const VerifySetup& setup, std::ostream& out, std::ostream& err, SearchReport* report_out) {
  const int level = setup.content.level;
  VerifyPlay play(setup.pack, setup.config, setup.content);
  LevelSearch search(play, level_puzzles(level), setup.settings);
  SearchReport r;
  // A failed search returns before `report_out` is touched, so the caller's report keeps its old
  // value.
  if (!search.run(r)) {
    err << "vellmoor: level " << level << " could not be played: " << search.error() << '\n';
    return 2;
  }
  // The time is formatted in a stream of its own, so that the fixed notation and precision do not
  // stick to the caller's `out`.
  std::ostringstream took;
  took << std::fixed << std::setprecision(1) << r.seconds;
  out << "level " << level << ": " << r.explored << " states explored, " << r.states << " found, " << r.moves_tried
      << " moves tried, in " << took.str() << " s\n";
  if (r.bounded)
    out << "  the search stopped at its bound of " << setup.settings.max_states << " states; "
        << r.states - r.explored << " found were not explored\n";
  out << "  final page reached: " << (r.final_page_reached ? "yes" : "no") << '\n';
  out << "  dead ends: " << r.dead_ends << '\n';
  int code = r.dead_ends > 0 ? 1 : 0;
  const std::filesystem::path dir = setup.out_dir.empty() ? std::filesystem::path(".") : std::filesystem::path(setup.out_dir);
  for (std::size_t k = 0; k < r.kinds.size(); ++k) {
    const DeadEndKind& kind = r.kinds[k];
    const std::filesystem::path file = dir / dead_end_file(level, k + 1);
    out << "  dead end " << k + 1 << ": " << kind.what << " (" << kind.states << " states); shortest way: "
        << kind.moves.size() << " moves";
    // An empty script is treated like a failed write. The loop still goes on to the other kinds,
    // and the 2 set here replaces the 1 for dead ends.
    if (!kind.script.empty() && write_lines(file, kind.script)) {
      out << ", script " << file.string() << '\n';
    } else {
      out << '\n';
      err << "vellmoor: the script of dead end " << k + 1 << " could not be written to " << file.string() << '\n';
      code = 2;
    }
  }
  out << "  states with the input lock stuck on: " << r.locked << '\n';
  out << "  zoom shots never opened: " << numbers(r.zooms_never_opened) << '\n';
  out << "  items never used: " << numbers(r.items_never_used) << '\n';
  out << "  flags set but never tested: " << numbers(r.flags_never_tested) << '\n';
  out << "  states reached again: " << r.restores << " times by a new run ("
      << (setup.settings.restore == Restore::Load ? "Load of the level record, then the moves it cannot hold"
                                                   : "Play, then every move from the start")
      << ") and " << r.stepped << " times by moves already tried from where the search stood";
  if (r.mismatches) out << "; " << r.mismatches << " times it missed the state at first";
  out << '\n';
  for (const std::string& f : r.failures) out << "  could not play: " << f << '\n';
  // The report is moved out last, since the lines above still read it.
  if (report_out) *report_out = std::move(r);
  return code;
}

int run_verify_mode(const ModeInput& in) {
  const engine::LevelContent* content = level_content(in.options.verify);
  if (!content) {
    in.err << "vellmoor: level " << in.options.verify << " has no content to verify\n";
    return 2;
  }
  SearchSettings settings;
  // A limit of zero or less keeps the default bound; a negative one would turn into a huge
  // std::size_t.
  if (in.options.verify_limit > 0) settings.max_states = static_cast<std::size_t>(in.options.verify_limit);
  if (in.options.verify_restore == "replay") settings.restore = Restore::Replay;
  return verify_level({in.pack, in.config, *content, settings, in.options.verify_out}, in.out, in.err);
}

}  // namespace vm::app
