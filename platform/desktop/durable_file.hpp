#pragma once
// File operations for saved games, written so that a crash or a power cut
// at any moment leaves either the old content or the new, never a torn
// file, and so that a file once written survives a restart of the device.
//
// Every step can be made to fail through a fault hook; that is how tests
// show that a failed or interrupted write leaves the old file intact.

#include <functional>
#include <string>

namespace vm {

enum class FileStep { OpenTemp, Write, SyncFile, Rename, SyncFolder, MoveAside, Remove };

const char* file_step_name(FileStep step);

enum class StepFault {
  None,   // the step runs normally
  Fail,   // the step fails as the device would, and the operation cleans up
  Crash,  // the program "dies" just before the step: nothing more is done
};

using FileFaultHook = std::function<StepFault(FileStep)>;

struct FileResult {
  bool ok = true;
  std::string error;  // what failed, with the system's reason
};

// Replaces `path` with `bytes`: writes "<path>.tmp", syncs it, renames it
// over `path` and syncs the folder. On failure the temporary file is removed
// and `path` is as it was.
FileResult write_file_durably(const std::string& path, const std::string& bytes,
                              const FileFaultHook& faults = {});

// Removes `path` and syncs its folder; a file that is not there is no fault.
FileResult remove_file_durably(const std::string& path, const FileFaultHook& faults = {});

enum class ReadStatus { Missing, Read, Failed };

struct FileRead {
  ReadStatus status = ReadStatus::Missing;
  std::string bytes;
  std::string error;
};

FileRead read_whole_file(const std::string& path);

// Creates `dir` and any missing parents.
FileResult make_folders(const std::string& dir);

// The folder part of a path ("." when it has none).
std::string folder_of(const std::string& path);

bool file_exists(const std::string& path);

}  // namespace vm
