#pragma once
// The whole program behind main(): reads the options and the configuration,
// loads the art pack and runs one of the modes. Returns the exit code:
// 0 all well, 1 a failed check (an expect, the art contract), 2 bad input
// (options, configuration, art pack, script).

#include <iosfwd>
#include <string>
#include <vector>

namespace vm::app {

int run_app(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vm::app
