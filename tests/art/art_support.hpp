#pragma once
// Helpers shared by the art pack tests.

#include <string>
#include <vector>

namespace vm::art::test {

// Folder of the small art fixtures, and of the demo pack.
std::string fixture(const std::string& name);
std::string demo_pack_folder();

// A pack text with `symbols` as its symbol table and `extra` top-level keys
// (each ending in a comma), rooted at "Root".
std::string pack_text(const std::string& symbols, const std::string& extra = "");

// All messages in one string, for failure output.
std::string joined(const std::vector<std::string>& messages);

// True when one message holds every fragment.
bool some_message_has(const std::vector<std::string>& messages, const std::vector<std::string>& fragments);

}  // namespace vm::art::test
