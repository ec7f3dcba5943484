// Broken packs: each is refused, with a message that names the file, the
// symbol and item where it applies, and what is wrong.

#include <gtest/gtest.h>

#include <cctype>

#include "art/art_support.hpp"
#include "platform/art_loader.hpp"

namespace vm::art {
namespace {

using test::fixture;
using test::joined;
using test::pack_text;
using test::some_message_has;

// One row of the table: a faulty pack and the words its refusal must contain. Other messages may
// stand beside the one searched for, so a row whose text breaks two rules, such as a child Root
// inside Root with reversed frames, still works.
struct BrokenCase {
  // Also the source of the test's name, so titles must still differ once spaces and punctuation
  // are gone.
  const char* title;
  std::string text;
  std::vector<std::string> fragments;  // all in one message
};

// Wraps items, a comma-separated run of JSON objects, into a Root symbol of three frames.
// more_symbols follows Root's closing brace and so must begin with a comma, as in the rows that
// add a Leaf symbol.
std::string root_with(const std::string& items, const std::string& more_symbols = "") {
  return pack_text(R"({"Root": {"frames": 3, "items": [)" + items + "]}" + more_symbols + "}");
}

// A few rows on the file's outer form, such as bad JSON or format 2, spell out the whole text; the
// others use pack_text(), whose second argument holds extra top-level keys and ends with a comma,
// or root_with() for a fault in an item of Root. Frame rows depend on the three frames that
// root_with() gives Root: [2, 5] is reported against 1..3, and two uses of the name btn on frames
// 1 to 3 and 2 to 3 clash on 2..3.
std::vector<BrokenCase> broken_cases() {
  // Key frames are measured against the child's own span: with a Leaf on frames [1, 2], frame 3
  // exists in Root yet is refused. A cycle is named from the first symbol on the loop, so Root
  // leading to A, B and A again gives A -> B -> A without Root. Of the large numbers, 2147483648
  // is one more than the largest 32-bit int; its message shows it rounded to six digits,
  // 2.14748e+09, though the bound it breaks is 100000.
  return {
      {"bad JSON", "{\"format\": 1,\n  \"root\": }", {"main.json: not valid JSON", "line 2"}},
      {"not an object", "[1, 2]", {"main.json", "must hold a JSON object"}},
      {"no root key", R"({"format": 1, "symbols": {}})", {"main.json", "missing \"root\""}},
      {"root not defined", pack_text(R"({"Other": {}})"), {"main.json", "root symbol \"Root\" is not defined"}},
      {"wrong format", R"({"format": 2, "root": "Root", "symbols": {"Root": {}}})",
       {"main.json", "format 2 is not supported"}},
      {"unknown top-level key", pack_text(R"({"Root": {}})", R"("simbols": {},)"),
       {"main.json", "unknown key \"simbols\""}},
      {"unknown child symbol", root_with(R"({"clip": "Nope", "name": "door"})"),
       {"main.json", "symbol \"Root\"", "items[0] (clip \"Nope\" as \"door\")", "unknown symbol \"Nope\""}},
      {"symbol containing itself", root_with(R"({"clip": "Root"})"),
       {"main.json", "symbol \"Root\"", "contains itself (Root -> Root)"}},
      {"cycle through two symbols",
       pack_text(R"({"Root": {"items": [{"clip": "A"}]}, "A": {"items": [{"clip": "B"}]},
                    "B": {"items": [{"clip": "A"}]}})"),
       {"symbol \"A\"", "contains itself (A -> B -> A)"}},
      {"shape frames out of range", root_with(R"({"shape": "rect", "w": 1, "h": 1, "frames": [2, 5]})"),
       {"symbol \"Root\" items[0] (rect)", "\"frames\" [2,5] is outside the symbol's frames 1..3"}},
      {"child frames reversed", root_with(R"({"clip": "Root", "frames": [3, 2]})"),
       {"items[0]", "ends before it starts"}},
      {"frames not a number", pack_text(R"({"Root": {"frames": "3"}})"),
       {"symbol \"Root\"", "\"frames\" must be a whole number, not a string"}},
      {"no frames at all", pack_text(R"({"Root": {"frames": 0}})"), {"symbol \"Root\"", "at least 1"}},
      {"label out of range", pack_text(R"({"Root": {"frames": 2, "labels": {"a9": 9}}})"),
       {"symbol \"Root\"", "label \"a9\" is on frame 9, outside the symbol's frames 1..2"}},
      {"label name twice", pack_text(R"({"Root": {"frames": 2, "labels": {"a1": 1, "a1": 2}}})"),
       {"main.json", "the key \"a1\" appears twice in symbols.Root.labels"}},
      {"two labels on a frame", pack_text(R"({"Root": {"labels": {"a1": 1, "b1": 1}}})"),
       {"symbol \"Root\"", "labels \"a1\" and \"b1\" are both on frame 1"}},
      {"stop out of range", pack_text(R"({"Root": {"frames": 2, "stops": [1, 4]}})"),
       {"symbol \"Root\"", "stops[1] is on frame 4"}},
      {"bad colour", root_with(R"({"shape": "rect", "w": 1, "h": 1, "fill": "#12345g"})"),
       {"items[0] (rect)", "\"fill\" \"#12345g\" is not a colour"}},
      {"short colour", root_with(R"({"shape": "rect", "w": 1, "h": 1, "stroke": "red"})"),
       {"items[0] (rect)", "\"stroke\" \"red\" is not a colour"}},
      {"typo in an item key", root_with(R"({"shape": "rect", "w": 1, "h": 1, "fil": "#000000"})"),
       {"items[0] (rect)", "unknown key \"fil\""}},
      {"unknown shape", root_with(R"({"shape": "circle"})"), {"items[0] (circle)", "unknown shape \"circle\""}},
      {"item both shape and clip", root_with(R"({"shape": "rect", "clip": "Root"})"),
       {"items[0]", "has both \"shape\" and \"clip\""}},
      {"item neither", root_with(R"({"x": 1})"), {"items[0]", "needs \"shape\""}},
      {"missing size", root_with(R"({"shape": "ellipse", "w": 4})"), {"items[0] (ellipse)", "missing \"h\""}},
      {"negative size", root_with(R"({"shape": "rect", "w": -5, "h": 1})"),
       {"items[0] (rect)", "\"w\" must not be negative (it is -5)"}},
      {"polygon with two points", root_with(R"({"shape": "polygon", "points": [[0, 0], [1, 1]]})"),
       {"items[0] (polygon)", "a polygon needs at least 3 points, it has 2"}},
      {"line with one point", root_with(R"({"shape": "line", "points": [[0, 0]], "stroke": "#000000"})"),
       {"items[0] (line)", "a line needs at least 2 points"}},
      {"point not a pair", root_with(R"({"shape": "line", "points": [[0, 0], [1]], "stroke": "#000000"})"),
       {"items[0] (line)", "points[1] must be [x, y]"}},
      {"line without stroke", root_with(R"({"shape": "line", "points": [[0, 0], [1, 1]]})"),
       {"items[0] (line)", "needs a \"stroke\""}},
      {"text with bad align", root_with(R"({"shape": "text", "name": "t", "w": 9, "h": 9, "align": "middle"})"),
       {"items[0] (text \"t\")", "\"align\" \"middle\""}},
      {"escaping image path", root_with(R"({"shape": "image", "file": "../secret.png", "w": 1, "h": 1})"),
       {"items[0] (image)", "image path \"../secret.png\" leaves the pack folder"}},
      {"absolute image path", root_with(R"({"shape": "image", "file": "/etc/passwd", "w": 1, "h": 1})"),
       {"items[0] (image)", "is absolute"}},
      {"missing image", root_with(R"({"shape": "image", "file": "images/none.png", "w": 1, "h": 1})"),
       {"items[0] (image)", "image \"images/none.png\" not found"}},
      {"escaping include", pack_text(R"({"Root": {}})", R"("include": ["sub/../../x.json"],)"),
       {"main.json", "include[0]", "leaves the pack folder"}},
      {"escaping sound", pack_text(R"({"Root": {}})", R"("sounds": {"Button": "../click.wav"},)"),
       {"main.json", "sounds \"Button\"", "sound path \"../click.wav\" leaves the pack folder"}},
      {"missing sound", pack_text(R"({"Root": {}})", R"("sounds": {"Button": "sounds/none.wav"},)"),
       {"main.json", "sound file \"sounds/none.wav\" not found"}},
      {"instance name on overlapping frames",
       root_with(R"({"clip": "Leaf", "name": "btn", "frames": [1, 3]}, {"clip": "Leaf", "name": "btn", "frames": [2, 3]})",
                 R"(, "Leaf": {})"),
       {"symbol \"Root\"", "instance name \"btn\" is used by items[0] and items[1] on the same frames 2..3"}},
      {"instance name with a slash", root_with(R"({"clip": "Leaf", "name": "a/b"})", R"(, "Leaf": {})"),
       {"items[0]", "must not contain '/'"}},
      {"alpha out of range", root_with(R"({"clip": "Leaf", "alpha": 2})", R"(, "Leaf": {})"),
       {"items[0] (clip \"Leaf\")", "\"alpha\" must be between 0 and 1"}},
      {"keys and direct properties",
       root_with(R"({"clip": "Leaf", "x": 1, "keys": [{"frame": 1}]})", R"(, "Leaf": {})"),
       {"items[0]", "either in \"keys\" or directly"}},
      {"first key after the child's first frame",
       root_with(R"({"clip": "Leaf", "keys": [{"frame": 2}]})", R"(, "Leaf": {})"),
       {"items[0] (clip \"Leaf\") keys[0]", "the first key is on frame 2 but the child starts on frame 1"}},
      {"keys out of order",
       root_with(R"({"clip": "Leaf", "keys": [{"frame": 1}, {"frame": 3}, {"frame": 2}]})", R"(, "Leaf": {})"),
       {"keys[2]", "keys must be in frame order"}},
      {"key outside the child's span",
       root_with(R"({"clip": "Leaf", "frames": [1, 2], "keys": [{"frame": 1}, {"frame": 3}]})", R"(, "Leaf": {})"),
       {"keys[1]", "frame 3 is outside the child's frames 1..2"}},
      {"key without frame", root_with(R"({"clip": "Leaf", "keys": [{"x": 1}]})", R"(, "Leaf": {})"),
       {"keys[0]", "missing \"frame\""}},
      // Far out of range, a number would overflow the renderer's whole pixels.
      {"coordinate beyond int", root_with(R"({"shape": "rect", "x": 0, "y": 2147483648, "w": 1, "h": 1})"),
       {"items[0] (rect)", "\"y\" is 2.14748e+09, out of range (-100000 to 100000)"}},
      {"polygon point beyond int",
       root_with(R"({"shape": "polygon", "points": [[0, 0], [1.8e19, 1], [1, 1]], "fill": "#000000"})"),
       {"items[0] (polygon)", "points[1] must be [x, y]"}},
      {"size beyond range", root_with(R"({"shape": "ellipse", "w": 4, "h": 1e12})"),
       {"items[0] (ellipse)", "\"h\" is 1e+12, out of range"}},
      {"child position beyond range", root_with(R"({"clip": "Leaf", "x": -3e9})", R"(, "Leaf": {})"),
       {"items[0] (clip \"Leaf\")", "\"x\" is -3e+09, out of range"}},
      {"absurd scale", root_with(R"({"clip": "Leaf", "scaleX": 5000})", R"(, "Leaf": {})"),
       {"items[0] (clip \"Leaf\")", "\"scaleX\" is 5000, out of range (-100 to 100)"}},
      {"absurd stage", pack_text(R"({"Root": {}})", R"("stage": {"width": 1e5, "height": 480},)"),
       {"main.json", "stage", "at most 8192 (they are 100000 and 480)"}},
      {"wrong type for visible", root_with(R"({"clip": "Leaf", "visible": "yes"})", R"(, "Leaf": {})"),
       {"items[0]", "\"visible\" must be true or false, not a string"}},
  };
}

class BrokenPack : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenPack, IsRefusedWithAMessageSayingWhereAndWhat) {
  const BrokenCase& c = GetParam();
  const LoadResult r = load_pack_from_string(c.text, "main.json", fixture("good"));
  EXPECT_FALSE(r.ok());
  // A refusal must hand back no half-built pack beside its errors.
  EXPECT_FALSE(r.pack.has_value());
  // The title and all messages are printed on failure, so a changed wording shows up directly in
  // the test output.
  EXPECT_TRUE(some_message_has(r.errors, c.fragments)) << c.title << "; got:\n" << joined(r.errors);
}

// ValuesIn copies the rows, so the vector returned by broken_cases() may go away; the titles are
// pointers to literals and stay valid.
INSTANTIATE_TEST_SUITE_P(Table, BrokenPack, ::testing::ValuesIn(broken_cases()),
                         [](const ::testing::TestParamInfo<BrokenCase>& param_info) {
                           std::string name;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and wants them unique within the table: "key outside the
                           // child's span" becomes keyoutsidethechildsspan. The cast keeps
                           // negative char values out of isalnum, where they would be undefined.
                           for (char ch : std::string(param_info.param.title))
                             if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                           return name;
                         });

// For faults that need real files, such as an include that is absent or clashes, which a single
// string can't show.
struct FolderCase {
  const char* folder;
  std::vector<std::string> fragments;
};

class BrokenFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(BrokenFolder, IsRefusedNamingTheFiles) {
  const FolderCase& c = GetParam();
  // load_pack() is given the folder and looks for pack.json in it, as the row no_such_pack shows.
  const LoadResult r = load_pack(fixture(c.folder));
  EXPECT_FALSE(r.ok());
  EXPECT_TRUE(some_message_has(r.errors, c.fragments)) << c.folder << "; got:\n" << joined(r.errors);
}

// The rows settle which file is blamed: an absent include is charged to pack.json, which asks for
// it, but bad JSON to the included file itself, with its own line number. A duplicate is reported
// at more.json and points back to the other definition through a path built by fixture(). With no
// name function given, GoogleTest numbers these tests from 0.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenFolder,
    ::testing::Values(
        FolderCase{"missing_include",
                   {"missing_include/pack.json", "included file \"parts.json\": file not found"}},
        FolderCase{"duplicate_symbol",
                   {"duplicate_symbol/more.json", "symbol \"Door\"",
                    "defined in both " + fixture("duplicate_symbol/pack.json")}},
        FolderCase{"broken_include", {"broken_include/broken.json: not valid JSON", "line 3"}},
        FolderCase{"no_such_pack", {"no_such_pack/pack.json: file not found"}}));

TEST(ArtLoaderMessages, EveryProblemOfAPackIsListedNotJustTheFirst) {
  const std::string text = root_with(
      R"({"shape": "rect", "w": 1, "h": 1, "fill": "nope"}, {"clip": "Gone"}, {"shape": "polygon", "points": []})");
  const LoadResult r = load_pack_from_string(text, "main.json", fixture("good"));
  // The exact count also catches a fault reported twice or a follow-on message, which the three
  // searches below would let pass.
  EXPECT_EQ(r.errors.size(), 3u) << joined(r.errors);
  EXPECT_TRUE(some_message_has(r.errors, {"items[0]", "not a colour"}));
  EXPECT_TRUE(some_message_has(r.errors, {"items[1]", "unknown symbol \"Gone\""}));
  EXPECT_TRUE(some_message_has(r.errors, {"items[2]", "at least 3 points"}));
}

TEST(ArtLoaderMessages, ALongChainOfSymbolsBackToItsStartIsACycle) {
  const int n = 3000;
  // Root leads into the loop but is not part of it, so the message starts at S0. The outer brace
  // is left open here and closed when the text is loaded.
  std::string symbols = R"({"Root": {"items": [{"clip": "S0"}]})";
  // S0 names S1, S1 names S2 and so on; for i = 2999 the remainder of 3000 by 3000 is 0, which
  // closes the loop at S0.
  for (int i = 0; i < n; ++i)
    symbols += ", \"S" + std::to_string(i) + R"(": {"items": [{"clip": "S)" + std::to_string((i + 1) % n) + "\"}]}";
  const LoadResult r = load_pack_from_string(pack_text(symbols + "}"), "main.json", fixture("good"));
  // ASSERT rather than EXPECT, as front() on an empty list would be undefined. Exactly one error
  // also means that the loop isn't reported again for each of its symbols.
  ASSERT_EQ(r.errors.size(), 1u);
  // The middle is cut: five names at the start, S0 to S4, five at the end, S2995 to S2999, and
  // 3000 - 10 = 2990 between them, with S0 repeated to close the loop.
  EXPECT_EQ(r.errors.front(),
            "main.json: symbol \"S0\": contains itself (S0 -> S1 -> S2 -> S3 -> S4 -> (2990 more) -> "
            "S2995 -> S2996 -> S2997 -> S2998 -> S2999 -> S0), so a clip of it could never be built");
}

TEST(ArtLoaderMessages, AFileWithManyProblemsIsCutShortWithACount) {
  std::string items;
  // The comma goes before each item but the first, which keeps the JSON valid; the numbered names,
  // Gone0 to Gone29, give 30 separate faults.
  for (int i = 0; i < 30; ++i) items += std::string(i ? "," : "") + R"({"clip": "Gone)" + std::to_string(i) + "\"}";
  const LoadResult r = load_pack_from_string(root_with(items), "main.json", fixture("good"));
  // Twenty messages are listed and one last line counts the rest, 30 - 20 = 10, which makes 21
  // entries.
  ASSERT_EQ(r.errors.size(), 21u) << joined(r.errors);
  EXPECT_EQ(r.errors.back(), "main.json: 10 more problem(s) not listed");
}

}  // namespace
}  // namespace vm::art
