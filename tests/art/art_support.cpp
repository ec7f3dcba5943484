/*
 * Builds fixture paths and minimal pack texts for the art tests, and formats or searches the
 * message lists that loading and checking return.
 */
#include "art/art_support.hpp"

#include <algorithm>

namespace vm::art::test {

std::string fixture(const std::string& name) { return std::string(VM_TEST_FIXTURES) + "/art/" + name; }

std::string demo_pack_folder() { return std::string(VELLMOOR_ASSET_DIR) + "/demo"; }

std::string pack_text(const std::string& symbols, const std::string& extra) {
  return R"({"format": 1, "root": "Root", )" + extra + R"( "symbols": )" + symbols + "}";
}

std::string joined(const std::vector<std::string>& messages) {
  std::string out;
  for (const auto& m : messages) out += "  " + m + "\n";
  return out.empty() ? "  (no messages)\n" : out;
}

// All fragments must be in the same message; spread over two messages they do not count. With no
// messages the answer is false, even for an empty fragment list.
bool some_message_has(const std::vector<std::string>& messages, const std::vector<std::string>& fragments) {
  return std::any_of(messages.begin(), messages.end(), [&](const std::string& m) {
    return std::all_of(fragments.begin(), fragments.end(),
                       [&](const std::string& f) { return m.find(f) != std::string::npos; });
  });
}

}  // namespace vm::art::test
