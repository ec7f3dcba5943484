#pragma once
// A fresh folder under the system's temporary folder, removed with
// everything in it when the holder goes.

#include <string>

namespace vm::app {

class TempFolder {
 public:
  // Empty path() (and *error set, when given) when none could be made.
  TempFolder(const std::string& prefix, std::string* error);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace vm::app
