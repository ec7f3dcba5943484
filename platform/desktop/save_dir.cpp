/*
 * Finds the per-user save folder, creates it, then empties the earlier nested folder into it. The
 * folder has to exist before the move, since the renames go into it. Failing to get the folder
 * yields an empty string, while a file that cannot be moved is only logged and the path is still
 * returned.
 */
#include "platform/desktop/save_dir.hpp"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "platform/desktop/durable_file.hpp"

namespace vm {
namespace fs = std::filesystem;

namespace {

std::string rename_without_replacing(const std::string& from, const std::string& to) {
  std::error_code ec;
  // A POSIX rename replaces an existing file, so the name is looked up first; symlink_status()
  // does not follow links, so a dangling link counts as taken too.
  if (fs::exists(fs::symlink_status(to, ec))) return "the new folder already holds a file of that name";
  fs::rename(from, to, ec);
  if (ec) return ec.message();
  return {};
}

}  // namespace

std::string earlier_save_dir(const std::string& save_dir) { return (fs::path(save_dir) / "Vellmoor").string(); }

SaveMove move_earlier_saves(const std::string& old_dir, const std::string& new_dir, const RenameFn& rename) {
  SaveMove result;
  std::error_code ec;
  if (!fs::is_directory(old_dir, ec)) return result;
  std::vector<std::string> names;
  // The names are gathered before the first move, because changing a folder while iterating over
  // it leaves open what the iterator sees. A listing that fails part-way moves nothing.
  for (fs::directory_iterator it(old_dir, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename().string());
  if (ec) {
    result.kept.push_back(old_dir + ": cannot list it: " + ec.message());
    return result;
  }
  std::sort(names.begin(), names.end());
  const RenameFn& move = rename ? rename : RenameFn(rename_without_replacing);
  for (const std::string& name : names) {
    const std::string from = (fs::path(old_dir) / name).string();
    if (!fs::is_regular_file(fs::symlink_status(from, ec))) {
      result.kept.push_back(from + ": not a plain file, left where it is");
      continue;
    }
    const std::string why = move(from, (fs::path(new_dir) / name).string());
    if (why.empty())
      result.moved.push_back(name);
    else
      result.kept.push_back(from + ": not moved to " + new_dir + ": " + why);
  }
  // One kept entry leaves the folder in place, so the next call tries again with what remains.
  if (result.kept.empty()) fs::remove(old_dir, ec);  // only an empty folder goes
  return result;
}

std::string default_save_dir(std::string* error, const LogFn& log) {
  // No organisation folder: the game's name alone names its folder.
  char* pref = SDL_GetPrefPath("", "Vellmoor");
  if (!pref) {
    if (error) *error = std::string("no per-user data folder: ") + SDL_GetError();
    return {};
  }
  std::string dir = pref;
  // dir holds its own copy by now, so SDL's buffer can go.
  SDL_free(pref);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  FileResult made = make_folders(dir);
  if (!made.ok) {
    if (error) *error = made.error;
    return {};
  }
  const SaveMove moved = move_earlier_saves(earlier_save_dir(dir), dir);
  if (!moved.moved.empty())
    log_line(log, "moved " + std::to_string(moved.moved.size()) + " saved-game file(s) of an earlier version from " +
                      earlier_save_dir(dir) + " to " + dir);
  for (const std::string& line : moved.kept) log_line(log, line);
  return dir;
}

}  // namespace vm
