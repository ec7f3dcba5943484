/*
 * Passes the arguments after the program name to run_app and returns its exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/run_app.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return vm::app::run_app(args, std::cout, std::cerr);
}
