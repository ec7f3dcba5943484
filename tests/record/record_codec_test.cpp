// The level record as store keys: every key, type, nesting and placeholder
// comes back as written, and keys that are not a game of this level are
// refused with the key and the fault named.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flow/level_record.hpp"
#include "record/record_support.hpp"

namespace vm {
namespace {

using flow::decode_level_record;
using flow::encode_level_record;
using flow::kRecordKeys;
using flow::SavedGame;
using nlohmann::json;

// Encodes and decodes both a game part of the way and one at its start, where the tables are
// mostly zeros and the panel list is empty.
TEST(LevelRecordCodec, AGameComesBackFieldForField) {
  for (const SavedGame& g : {test::played_game(), test::fresh_game()}) {
    flow::RecordCheck back = decode_level_record(encode_level_record(g), test::small_level());
    // A check yields either a game or a fault; the fault is printed when the game is missing, and
    // the assertion keeps the next line from reading an empty result.
    ASSERT_TRUE(back.game) << back.fault;
    EXPECT_EQ(*back.game, g);
  }
}

TEST(LevelRecordCodec, WritesTheSeventeenKeysWithTheirTypesAndPlaceholders) {
  const json keys = encode_level_record(test::played_game());
  // The equal count together with the loop below shows that the keys are those of kRecordKeys and
  // no others.
  ASSERT_EQ(keys.size(), kRecordKeys.size());
  for (const char* k : kRecordKeys) EXPECT_TRUE(keys.contains(k)) << k;

  EXPECT_EQ(keys["SameCount"], 0);
  // A plain true or false value, although the name suggests a list.
  EXPECT_EQ(keys["SAME_HIT_ARR"], false);
  EXPECT_EQ(keys["GME_FRAME"], 3);
  EXPECT_EQ(keys["GME_TOPCOUNT"], 3);
  EXPECT_EQ(keys["GME_ID"], 4);
  EXPECT_EQ(keys["GME_TOTAL"], 3);
  EXPECT_EQ(keys["GME_ARRAY"], json::array({3}));
  // Flag n is at index n, behind the empty text at index 0: seven entries for six flags, with 2
  // and 6 set.
  EXPECT_EQ(keys["HIT_ID_ARR"], json::parse(R"(["", 0, 1, 0, 0, 0, 1])"));
  EXPECT_EQ(keys["COMPLETE_ARR"], json::parse(R"(["", 1, 0, 0, 0, 0])"));
  // One row for each item, its state in cell 1. Items 1 and 3 are taken, item 2 is not.
  EXPECT_EQ(keys["OBJECTTAKE_ARR"], json::parse(R"(["", ["", 1], ["", 0], ["", 1]])"));
  EXPECT_EQ(keys["GME_BTNARR"],
            json::parse(R"(["", "", ["",1,0,0,0], ["",1,1,0,0], ["",0,1,0,0], ["",0,1,0,0]])"));
  // A row for each zoom shot, with a cell for each thing it needs after the placeholder. Shot 4
  // needs two things, so its row has three entries.
  EXPECT_EQ(keys["ZOOM_COMPLETE_ARR"], json::parse(R"(["", ["",0], ["",0], ["",0], ["",0,0], ["",0]])"));
  EXPECT_EQ(keys["GME_STARTED"], true);
  EXPECT_EQ(keys["GME_FINKEY"], false);
  EXPECT_EQ(keys["GameComplete"], false);
  EXPECT_EQ(keys["Score"], 917);
  EXPECT_EQ(keys["TIMECNT"], 349);
}

TEST(LevelRecordCodec, KeysBeyondTheRecordAreLeftAlone) {
  json keys = encode_level_record(test::played_game());
  // Decoding must pass over a key it does not know instead of refusing the game, so a record with
  // additions can still be loaded.
  keys["SomethingLater"] = json::array({1, 2});
  flow::RecordCheck back = decode_level_record(keys, test::small_level());
  ASSERT_TRUE(back.game) << back.fault;
  EXPECT_EQ(*back.game, test::played_game());
}

TEST(LevelRecordCodec, EachMissingKeyIsNamed) {
  for (const char* k : kRecordKeys) {
    // The record is encoded anew for each key, so exactly one key is missing at a time.
    json keys = encode_level_record(test::played_game());
    keys.erase(k);
    flow::RecordCheck back = decode_level_record(keys, test::small_level());
    EXPECT_FALSE(back.game) << k;
    EXPECT_EQ(back.fault, std::string("key \"") + k + "\" is missing");
  }
}

// A value of another type for every key: texts for numbers and lists, a
// number for true/false.
TEST(LevelRecordCodec, EachKeyOfTheWrongTypeIsNamed) {
  for (const char* k : kRecordKeys) {
    json keys = encode_level_record(test::played_game());
    // The text "7" reads as a number on purpose: it must be refused, not converted. In the same
    // way 1 must not pass for true.
    keys[k] = keys[k].is_boolean() ? json(1) : json("7");
    flow::RecordCheck back = decode_level_record(keys, test::small_level());
    EXPECT_FALSE(back.game) << k;
    // Only the key's name is looked for, because the wording after it depends on the type that the
    // key should have.
    EXPECT_NE(back.fault.find(std::string("key \"") + k + "\""), std::string::npos) << back.fault;
  }
}

// Like a spoiled record in the store tests, but decoded directly, so the complete message can be
// compared and not just a part of it.
struct Misfit {
  const char* what;
  std::function<void(json&)> change;
  const char* fault;  // the whole message
};

// Each change is made to the played game: frame 3, zoom shot 3, items 1 and 3 taken. It should
// break a single rule, since the message names one fault. Panel list {3, 2} fails at index 1
// because item 3 is fine and item 2 was never taken; {3, 1, 3} holds only taken items, so the
// repeat at index 2 is what is refused.
std::vector<Misfit> misfits() {
  // Ranges are tried just outside both ends where it matters: frames 1 and 6 around 2 to 5,
  // countdowns 0 and 481 around 1 to 480. The score 18446744073709551615 is the largest unsigned
  // 64-bit number and must be refused before it can wrap into a smaller type. Wrong lengths are
  // tried on outer lists and on single rows, as each has its own expected size.
  return {
      {"frame of the play page", [](json& k) { k["GME_FRAME"] = 1; }, "key \"GME_FRAME\" is 1, not 2 to 5"},
      {"frame after the rooms", [](json& k) { k["GME_FRAME"] = 6; }, "key \"GME_FRAME\" is 6, not 2 to 5"},
      {"zoom shot of another room", [](json& k) { k["GME_TOPCOUNT"] = 4; },
       "key \"GME_TOPCOUNT\" is 4, not 0 or a zoom shot of room frame 3 (3 to 3)"},
      {"zoom shot of no room", [](json& k) { k["GME_TOPCOUNT"] = -1; },
       "key \"GME_TOPCOUNT\" is -1, not 0 or a zoom shot of room frame 3 (3 to 3)"},
      {"zoom shot as a fraction", [](json& k) { k["GME_TOPCOUNT"] = 3.5; },
       "key \"GME_TOPCOUNT\" is the fraction 3.5, not a whole number"},
      {"other number of items", [](json& k) { k["GME_TOTAL"] = 4; },
       "key \"GME_TOTAL\" is 4, but this level has 3 items"},
      {"negative stacking index", [](json& k) { k["GME_ID"] = -2; }, "key \"GME_ID\" is -2, not 0 to 2147483647"},
      {"panel item never taken", [](json& k) { k["GME_ARRAY"] = {3, 2}; },
       "key \"GME_ARRAY\"[1] is item 2, which was never picked up"},
      {"panel item not of the level", [](json& k) { k["GME_ARRAY"] = {4}; },
       "key \"GME_ARRAY\"[0] is 4, not 1 to 3"},
      {"panel item twice", [](json& k) { k["GME_ARRAY"] = {3, 1, 3}; },
       "key \"GME_ARRAY\"[2] is item 3 a second time"},
      {"panel item as text", [](json& k) { k["GME_ARRAY"] = {"3"}; },
       "key \"GME_ARRAY\"[0] is a text, not a whole number"},
      {"flags short of one", [](json& k) { k["HIT_ID_ARR"].erase(6); },
       "key \"HIT_ID_ARR\" has 6 entries where this level has 7"},
      {"flag placeholder a number", [](json& k) { k["HIT_ID_ARR"][0] = 0; },
       "key \"HIT_ID_ARR\"[0] is 0, not the empty text that holds the unused first place"},
      {"flag of 2", [](json& k) { k["HIT_ID_ARR"][4] = 2; }, "key \"HIT_ID_ARR\"[4] is 2, not 0 or 1"},
      {"flag as true", [](json& k) { k["HIT_ID_ARR"][4] = true; },
       "key \"HIT_ID_ARR\"[4] is true, not a whole number"},
      {"completion short", [](json& k) { k["COMPLETE_ARR"].erase(5); },
       "key \"COMPLETE_ARR\" has 5 entries where this level has 6"},
      {"taken row not a list", [](json& k) { k["OBJECTTAKE_ARR"][2] = 0; },
       "key \"OBJECTTAKE_ARR\"[2] is 0, not a list"},
      {"taken row without its cell", [](json& k) { k["OBJECTTAKE_ARR"][2] = json::array({""}); },
       "key \"OBJECTTAKE_ARR\"[2] has 1 entries where this level has 2"},
      {"taken cell placeholder missing", [](json& k) { k["OBJECTTAKE_ARR"][1][0] = 1; },
       "key \"OBJECTTAKE_ARR\"[1][0] is 1, not the empty text that holds the unused first place"},
      {"navigation placeholder row a list", [](json& k) { k["GME_BTNARR"][1] = json::array({"", 1, 1, 0, 0}); },
       "key \"GME_BTNARR\"[1] is a list, not the empty text that holds the unused first place"},
      {"navigation row short", [](json& k) { k["GME_BTNARR"][5].erase(4); },
       "key \"GME_BTNARR\"[5] has 4 entries where this level has 5"},
      {"navigation rows missing", [](json& k) { k["GME_BTNARR"].erase(5); },
       "key \"GME_BTNARR\" has 5 entries where this level has 6"},
      {"completion copy row short", [](json& k) { k["ZOOM_COMPLETE_ARR"][4].erase(2); },
       "key \"ZOOM_COMPLETE_ARR\"[4] has 2 entries where this level has 3"},
      {"negative score", [](json& k) { k["Score"] = -7; }, "key \"Score\" is -7, not 0 to 2147483647"},
      {"score too large", [](json& k) { k["Score"] = 18446744073709551615ULL; },
       "key \"Score\" is 18446744073709551615, too large to be a count"},
      {"countdown at 0", [](json& k) { k["TIMECNT"] = 0; }, "key \"TIMECNT\" is 0, not 1 to 480"},
      {"countdown past its start", [](json& k) { k["TIMECNT"] = 481; }, "key \"TIMECNT\" is 481, not 1 to 480"},
      {"same-count a fraction", [](json& k) { k["SameCount"] = 0.5; },
       "key \"SameCount\" is 0.5, not a whole number"},
      {"started as null", [](json& k) { k["GME_STARTED"] = nullptr; },
       "key \"GME_STARTED\" is null, not true or false"},
  };
}

TEST(LevelRecordCodec, KeysThatDoNotFitTheLevelAreRefusedWithTheFault) {
  for (const Misfit& m : misfits()) {
    SCOPED_TRACE(m.what);
    // A new record for each entry, so that the changes do not add up and hide one another.
    json keys = encode_level_record(test::played_game());
    m.change(keys);
    flow::RecordCheck back = decode_level_record(keys, test::small_level());
    EXPECT_FALSE(back.game);
    EXPECT_EQ(back.fault, m.fault);
  }
}

TEST(LevelRecordCodec, AWholeNumberWrittenWithAFractionPartStillCounts) {
  json keys = encode_level_record(test::played_game());
  // JSON may hold a whole number as a floating one. 0.0 has no fraction and is accepted as 0,
  // while 0.5 in the table above is refused.
  keys["SameCount"] = 0.0;
  flow::RecordCheck back = decode_level_record(keys, test::small_level());
  ASSERT_TRUE(back.game) << back.fault;
  EXPECT_EQ(back.game->state.SameCount, 0);
}

TEST(LevelRecordCodec, ANonObjectIsNoRecord) {
  // The kind of the whole record has to be checked before any key is looked up, and the fault then
  // speaks of the record and not of a key.
  flow::RecordCheck back = decode_level_record(json::array({1, 2}), test::small_level());
  EXPECT_FALSE(back.game);
  EXPECT_EQ(back.fault, "the record is a list, not a set of keys");
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

// A level whose tables keep something in their unused rows still stores the
// empty text there, and a loaded game gets the level's own unused rows back.
TEST(LevelRecordCodec, UnusedRowsAreStoredEmptyWhateverTheLiveTablesHoldThere) {
  // Fills the unused places of both the level's fresh tables and the game with the same values, so
  // that the comparison at the end can succeed.
  flow::LevelFit fit = test::small_level();
  fit.fresh.GME_BTNARR[0] = {0, 0, 0, 0, 0};
  fit.fresh.GME_BTNARR[1] = {0, 0, 0, 0, 0};
  fit.fresh.OBJECTTAKE_ARR[0] = {0, 0};
  // 9 would be refused as a flag, being neither 0 nor 1, so this also shows that the unused place
  // is not treated as one.
  fit.fresh.HIT_ID_ARR[0] = 9;
  flow::SavedGame g = test::played_game();
  g.state.GME_BTNARR[0] = g.state.GME_BTNARR[1] = fit.fresh.GME_BTNARR[0];
  g.state.OBJECTTAKE_ARR[0] = fit.fresh.OBJECTTAKE_ARR[0];
  g.state.HIT_ID_ARR[0] = 9;

  const nlohmann::json keys = flow::encode_level_record(g);
  // The stored form does not depend on the level's habits: whole unused rows and single unused
  // places alike become the empty text.
  EXPECT_EQ(keys["GME_BTNARR"][0], "");
  EXPECT_EQ(keys["GME_BTNARR"][1], "");
  EXPECT_EQ(keys["OBJECTTAKE_ARR"][0], "");
  EXPECT_EQ(keys["HIT_ID_ARR"][0], "");
  flow::RecordCheck back = flow::decode_level_record(keys, fit);
  ASSERT_TRUE(back.game) << back.fault;
  // The keys hold nothing but empty texts in the unused places, so the zeros and the 9 can only
  // have come back from fit.fresh.
  EXPECT_EQ(*back.game, g);
}

// Derives the fit from a level's content and checks the sizes by a game that passes and one that
// does not.
TEST(LevelRecordCodec, ALevelsContentGivesTheFitOfItsRecords) {
  engine::LevelContent content;
  content.level = 2;
  content.store_name = "Vellmoor_02";
  content.GME_TOTAL = 2;
  content.flag_count = 3;
  content.zoom_count = 2;
  // Zoom shot 1 belongs to the first room, shown at frame 2, and shot 2 to the second, at frame 3.
  content.rooms[0].first = content.rooms[0].last = 1;
  content.rooms[1].first = content.rooms[1].last = 2;
  content.GME_BTNARR = {{}, {}, {0, 1, 0, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}};
  content.completion = {{}, {engine::Ref::item(1)}, {engine::Ref::flag(2), engine::Ref::item(2)}};
  content.COMPLETE_ARR = {0, 0, 0};
  const flow::LevelFit fit = flow::fit_of(content);
  EXPECT_EQ(fit.fresh.GME_TOTAL, 2);
  EXPECT_EQ(fit.rooms[1].first, 2);

  // The values after the tables are the score, the countdown and whether the game is complete.
  flow::SavedGame g{fit.fresh, 70, 470, false};
  g.state.GME_FRAME = 3;
  g.state.GME_TOPCOUNT = 2;
  // The panel may list only items that were picked up, so item 2 has to be marked as taken before
  // it goes into GME_ARRAY.
  g.state.set_held(2);
  g.state.GME_ARRAY = {2};
  const nlohmann::json keys = flow::encode_level_record(g);
  // The rows follow content.completion: shot 1 needs one thing and gets one cell after the
  // placeholder, shot 2 needs two and gets two.
  EXPECT_EQ(keys["ZOOM_COMPLETE_ARR"], nlohmann::json::parse(R"(["", ["", 0], ["", 0, 0]])"));
  // Three flags give four entries, the unused first place included.
  EXPECT_EQ(keys["HIT_ID_ARR"], nlohmann::json::parse(R"(["", 0, 0, 0])"));
  flow::RecordCheck back = flow::decode_level_record(keys, fit);
  ASSERT_TRUE(back.game) << back.fault;
  EXPECT_EQ(*back.game, g);
  // The game stands at frame 3, whose room has shot 2 alone, so the same game with shot 1 open
  // must be refused.
  g.state.GME_TOPCOUNT = 1;  // a zoom shot of room "a1"
  EXPECT_FALSE(flow::decode_level_record(flow::encode_level_record(g), fit).game);
}

// A level of three rooms keeps its saved games to frames 2 to 4: the room
// range comes from the level, not from the other levels' four rooms.
TEST(LevelRecordCodec, TheRoomFramesAreTheLevelsOwn) {
  engine::LevelContent content;
  content.GME_TOTAL = 1;
  content.flag_count = 1;
  content.zoom_count = 3;
  // Three rooms with one zoom shot each. Room frames start at 2, so these are frames 2, 3 and 4.
  content.rooms = {engine::RoomRange{1, 1, {}}, engine::RoomRange{2, 2, {}}, engine::RoomRange{3, 3, {}}};
  // Five rows: the two unused ones, then one for each of the frames 2 to 4. GME_LBLARR below runs
  // in step with it, with a label wherever a button is on.
  content.GME_BTNARR = {{}, {}, {0, 1, 0, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 1, 0, 0}};
  content.GME_LBLARR = {{}, {}, {"", "a2", "", "", ""}, {"", "a3", "a1", "", ""}, {"", "", "a2", "", ""}};
  content.completion = {{}, {engine::Ref::item(1)}, {engine::Ref::flag(1)}, {engine::Ref::flag(1)}};
  content.COMPLETE_ARR = {0, 0, 0, 0};
  content.OBJECT_PROC_ARR = {engine::UseRecord::none(), engine::UseRecord::none()};
  // An empty list means no faults. The content must be sound first, or a refusal further down
  // could have another cause than the frame.
  EXPECT_EQ(engine::check_content(content), std::vector<std::string>{});
  const flow::LevelFit fit = flow::fit_of(content);
  // Countdown 480 is the upper end of its range and still fits, so the frame alone decides between
  // the two records below.
  flow::SavedGame g{fit.fresh, 0, 480, false};
  g.state.GME_FRAME = 4;
  EXPECT_TRUE(flow::decode_level_record(flow::encode_level_record(g), fit).game);
  // Frame 5 is good in small_level with its four rooms, but is one past the last room here.
  g.state.GME_FRAME = 5;
  const flow::RecordCheck back = flow::decode_level_record(flow::encode_level_record(g), fit);
  EXPECT_FALSE(back.game);
  EXPECT_NE(back.fault.find("key \"GME_FRAME\" is 5, not 2 to 4"), std::string::npos) << back.fault;

  // Row 2 is the room "a1", whose way on led to "a2". Exactly one fault is expected, so the single
  // wrong label must not set off others.
  content.GME_LBLARR[2][1] = "a4";  // a button leading to a room the level does not have
  EXPECT_EQ(engine::check_content(content).size(), 1u);
}

}  // namespace
}  // namespace vm
