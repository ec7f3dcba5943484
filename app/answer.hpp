#pragma once
// What the driver's queries give back: a value, or why there is none.

#include <string>
#include <utility>

namespace vm::app {

struct Answer {
  bool ok = false;
  std::string text;  // the value when ok, else the script error

  static Answer value(std::string v) { return {true, std::move(v)}; }
  static Answer error(std::string message) { return {false, std::move(message)}; }
};

// Numbers as scripts compare them: whole numbers without a decimal point,
// others with at most three decimals ("735", "-12.5", "0.333").
std::string format_number(double v);

}  // namespace vm::app
