#pragma once
// How a store's keys are laid out in its file:
//
//   {"format": 1, "data": { "<key>": <value>, ... }}
//
// The envelope lets a later version change the layout and still recognise
// (and refuse to misread) files written by this one. Unknown top-level
// members are ignored so that such a version can add some.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace vm {

constexpr int kStoreFormat = 1;

// One line of JSON. Texts that are not valid UTF-8 are written with the
// bad bytes replaced, since JSON cannot carry them.
std::string encode_record(const nlohmann::json& data);

struct DecodedRecord {
  std::optional<nlohmann::json> data;  // the keys, as an object; none when damaged
  std::string fault;                   // what is wrong, when damaged
};

DecodedRecord decode_record(const std::string& bytes);

}  // namespace vm
