#include <cstdio>
#include <cstring>

#include "app/version.hpp"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("vellmoor %s\n", vm::app::version());
      return 0;
    }
  }
  std::printf("vellmoor %s\n", vm::app::version());
  return 0;
}
