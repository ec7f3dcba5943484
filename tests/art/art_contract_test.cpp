// The art contract: what the game logic relies on, checked against a pack.

#include <gtest/gtest.h>

#include "art/art_support.hpp"
#include "platform/art_loader.hpp"

namespace vm::art {
namespace {

using test::joined;

// Root (2 frames, "a1" "a2") holds "door" (Door, 3 frames, "open", text "code") on
// frame 1 and, under the same name, "door" (Hatch) on frame 2. Door holds "knob".
Pack contract_pack() {
  // The raw strings keep the JSON quotes unescaped, and the sounds entry goes in ahead of the
  // symbol table, so its closing comma is part of the text.
  const std::string text = test::pack_text(R"({
    "Root": {"frames": 2, "labels": {"a1": 1, "a2": 2}, "items": [
      {"clip": "Door", "name": "door", "frames": 1},
      {"clip": "Hatch", "name": "door", "frames": 2}]},
    "Door": {"frames": 3, "labels": {"open": 3}, "items": [
      {"clip": "Knob", "name": "knob"},
      {"shape": "text", "name": "code", "w": 10, "h": 10}]},
    "Hatch": {"frames": 3, "labels": {"open": 2}},
    "Knob": {}
  })", R"("sounds": {"Button": "sounds/click.wav"},)");
  // The folder matters even though the text is inline: the loader looks up sounds/click.wav under
  // it, and a file it cannot find is a load error.
  LoadResult r = load_pack_from_string(text, "contract.json", test::fixture("good"));
  EXPECT_TRUE(r.ok()) << joined(r.errors);
  // A failed load is already recorded above, so an empty pack goes back and the caller's own
  // checks run on instead of dereferencing a pack that is not there.
  return r.ok() ? std::move(*r.pack) : Pack{};
}

TEST(ArtContract, AMetContractGivesNoMessages) {
  Contract c;
  // The values are path, labels, children, least frame count and text fields. A path starts with a
  // symbol name and goes on by instance names, so "Door/knob" need not start at the root.
  // "Root/door" meets both Door and Hatch, and passes because each has 3 frames and an "open"
  // label, on frame 3 and frame 2.
  c.requirements = {{"Root", {"a1", "a2"}, {"door"}, 2, {}},
                    {"Root/door", {"open"}, {}, 3, {}},
                    {"Door/knob", {}, {}, 1, {}}};
  c.sounds = {"Button"};
  const auto out = check_contract(contract_pack(), c);
  EXPECT_TRUE(out.empty()) << joined(out);
}

struct ContractCase {
  const char* title;
  Requirement requirement;
  std::vector<std::string> expected;  // the messages, in order
};

std::vector<ContractCase> contract_cases() {
  // A frame count of 0 and an empty list ask for nothing, so each row fails only on what its title
  // names. When a path cannot be followed, its message stands alone: the last row also asks for
  // label "a1", yet only the missing "window" is reported.
  return {
      {"unknown first symbol", {"Lobby", {"a1"}, {}, 0, {}}, {"Lobby: the pack has no symbol \"Lobby\""}},
      {"missing label",
       {"Root", {"a1", "a3", "a4"}, {}, 0, {}},
       {"Root (symbol \"Root\"): no frame label \"a3\"", "Root (symbol \"Root\"): no frame label \"a4\""}},
      {"missing child", {"Root", {}, {"popUp"}, 0, {}}, {"Root (symbol \"Root\"): no child named \"popUp\""}},
      {"too few frames", {"Root", {}, {}, 5, {}}, {"Root (symbol \"Root\"): has 2 frames, needs at least 5"}},
      {"missing text field",
       {"Root/door", {}, {}, 0, {"code"}},
       // One instance name, two symbols: the game may meet either.
       {"Root/door (symbol \"Hatch\"): no text field named \"code\""}},
      {"label missing on one of two symbols",
       {"Root/door", {"open", "shut"}, {}, 0, {}},
       {"Root/door (symbol \"Door\"): no frame label \"shut\"",
        "Root/door (symbol \"Hatch\"): no frame label \"shut\""}},
      {"path step missing under one symbol",
       {"Root/door/knob", {}, {}, 0, {}},
       {"Root/door/knob: Root/door (symbol \"Hatch\") has no child named \"knob\""}},
      {"path step missing everywhere",
       {"Root/window/latch", {"a1"}, {}, 0, {}},
       {"Root/window/latch: Root (symbol \"Root\") has no child named \"window\""}},
  };
}

class ContractTable : public ::testing::TestWithParam<ContractCase> {};

TEST_P(ContractTable, EachUnmetRequirementGivesOneMessage) {
  const ContractCase& c = GetParam();
  Contract contract;
  contract.requirements = {c.requirement};
  // Whole lists are compared, so an extra, missing or reordered message fails the row.
  EXPECT_EQ(check_contract(contract_pack(), contract), c.expected) << c.title;
}

INSTANTIATE_TEST_SUITE_P(Table, ContractTable, ::testing::ValuesIn(contract_cases()));

TEST(ArtContract, MissingSoundsAreNamedAndEveryRequirementIsChecked) {
  Contract c;
  c.requirements = {{"Root", {"a9"}, {}, 0, {}}, {"Root/door", {}, {}, 4, {}}};
  c.sounds = {"Button", "Chime"};
  const auto out = check_contract(contract_pack(), c);
  // The missing label does not end the check. Messages follow the order of the requirements, then
  // the symbols behind one path, with sounds last; "Button" is registered and adds none.
  const std::vector<std::string> expected = {
      "Root (symbol \"Root\"): no frame label \"a9\"",
      "Root/door (symbol \"Door\"): has 3 frames, needs at least 4",
      "Root/door (symbol \"Hatch\"): has 3 frames, needs at least 4",
      "sound \"Chime\": not registered in the pack",
  };
  EXPECT_EQ(out, expected);
}

}  // namespace
}  // namespace vm::art
