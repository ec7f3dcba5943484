#pragma once
// Scratch folders and whole-file helpers for the service tests.

#include <string>
#include <vector>

namespace vm::test {

// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  std::vector<std::string> entries() const;  // see entries_of()

 private:
  std::string path_;
};

// Names of the entries in a folder, sorted.
std::vector<std::string> entries_of(const std::string& dir);
std::string read_bytes(const std::string& path);
void write_bytes(const std::string& path, const std::string& bytes);
bool file_exists_for_test(const std::string& path);

}  // namespace vm::test
