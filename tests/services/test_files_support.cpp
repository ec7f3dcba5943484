/*
 * Gives each test a scratch folder and reads and writes files as raw bytes. A TempDir makes its
 * folder when constructed and removes the whole tree when destroyed, so files in it last as long
 * as the object. Listings are sorted because directory_iterator promises no order.
 */
#include "services/test_files.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vm::test {

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "vm-services-XXXXXX").string();
  // mkdtemp() replaces the six X in place, so afterwards tmpl holds the real path.
  if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

TempDir::~TempDir() {
  // With an error_code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> TempDir::entries() const { return entries_of(path_); }

std::vector<std::string> entries_of(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool file_exists_for_test(const std::string& path) { return std::filesystem::exists(path); }

}  // namespace vm::test
