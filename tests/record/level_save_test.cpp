// The saved game of a level in its store file: written whole and durably,
// read back after a restart, and never lost when what is on the device is
// not a game of this level.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/temp_folder.hpp"
#include "flow/level_save.hpp"
#include "platform/desktop/file_store.hpp"
#include "platform/fakes/memory_store.hpp"
#include "platform/desktop/record_codec.hpp"
#include "record/record_support.hpp"

namespace vm {
namespace {

using flow::SavedGame;
using flow::LevelSave;
using nlohmann::json;

// The store's name gives the file its name, and the kept copies begin with it too.
const char kName[] = "Vellmoor_01";
// A fixed time stamp in place of a clock, so that the names of kept copies can be written out in
// the tests.
const char kStamp[] = "20260102T030405Z";

// Tests here work on real files in a temporary folder. A provider made by restart must outlive
// each LevelSave built on it, because the save is handed a reference to it.
class LevelSaveTest : public ::testing::Test {
 protected:
  LevelSaveTest() : folder("vellmoor-record", nullptr) {}

  // A new provider each time: what one sees is what is on the disk.
  std::unique_ptr<FileStoreProvider> restart() {
    return std::make_unique<FileStoreProvider>(folder.path(), log.fn());
  }
  LevelSave level_save(StoreProvider& stores) {
    return LevelSave({stores, kName, test::small_level(), log.fn(), [] { return std::string(kStamp); }});
  }
  std::string file() const { return folder.path() + "/" + kName + ".json"; }
  // The first copy carries no number and later ones under the same stamp count from 2:
  // kept_copy(2) ends in "-damaged-20260102T030405Z-2.json".
  std::string kept_copy(int n = 1) const {
    std::string name = folder.path() + "/" + kName + "-damaged-" + kStamp;
    if (n > 1) name += "-" + std::to_string(n);
    return name + ".json";
  }
  // Puts these keys in the level's store file as an earlier run would have.
  void put_keys(const json& keys) {
    // Keys are set one by one over what the file already holds, so a key absent from the argument
    // is not removed from an existing file. A record with a key missing can be made this way only
    // while the level has no file.
    auto stores = restart();
    auto store = stores->open(kName);
    for (const auto& [k, v] : keys.items()) store->set(k, v);
    ASSERT_TRUE(store->flush());
  }
  // For intact files only: the decoded data is dereferenced without a check.
  json data_in(const std::string& path) const { return *decode_record(test::file_bytes(path)).data; }

  app::TempFolder folder;
  test::LogLines log;
};

TEST_F(LevelSaveTest, AGameSavedComesBackAfterARestart) {
  {
    // The inner block ends the first provider and its save before the second one reads, so nothing
    // can pass between them except through the disk.
    auto stores = restart();
    LevelSave save = level_save(*stores);
    EXPECT_FALSE(save.holds_record());
    EXPECT_TRUE(save.save(test::played_game()));
  }
  auto stores = restart();
  LevelSave save = level_save(*stores);
  EXPECT_TRUE(save.holds_record());
  std::optional<SavedGame> back = save.load();
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, test::played_game());
  // Placeholders and nesting are on the disk as in the live tables.
  const json on_disk = data_in(file());
  // Exactly the record's seventeen keys, so nothing else has been written beside them.
  EXPECT_EQ(on_disk.size(), 17u);
  EXPECT_EQ(on_disk["OBJECTTAKE_ARR"], json::parse(R"(["", ["", 1], ["", 0], ["", 1]])"));
  EXPECT_EQ(on_disk["GME_BTNARR"][1], "");
  EXPECT_TRUE(log.lines.empty()) << log.all();
}

TEST_F(LevelSaveTest, EverySaveWritesTheWholeRecordOverTheLast) {
  auto stores = restart();
  LevelSave save = level_save(*stores);
  ASSERT_TRUE(save.save(test::played_game()));
  // The fresh game differs from the played one in many tables as well as the score, so any key
  // left over from the first save would spoil the comparison below.
  SavedGame fresh = test::fresh_game();
  fresh.Score = 1001;
  ASSERT_TRUE(save.save(fresh));
  auto later = restart();
  EXPECT_EQ(level_save(*later).load(), fresh);
}

TEST_F(LevelSaveTest, ClearedStoreIsEmptyOnTheDevice) {
  auto stores = restart();
  LevelSave save = level_save(*stores);
  ASSERT_TRUE(save.save(test::played_game()));
  // Three things are checked after this: the same save object sees no game, a new provider sees
  // none, and the folder is empty, so clearing removes the file rather than leaving an empty
  // record.
  save.clear();
  EXPECT_FALSE(save.holds_record());
  EXPECT_FALSE(save.load());
  auto later = restart();
  EXPECT_FALSE(level_save(*later).holds_record());
  EXPECT_EQ(test::folder_entries(folder.path()), std::vector<std::string>{});
}

TEST_F(LevelSaveTest, ACrashBeforeTheRenameLeavesTheEarlierGame) {
  {
    auto stores = restart();
    LevelSave save = level_save(*stores);
    ASSERT_TRUE(save.save(test::played_game()));
    // The crash comes at the rename, the step that would put the new file in the place of the old
    // one. The next run must therefore read a score of 917 and not 924.
    stores->set_fault_hook([](FileStep s) { return s == FileStep::Rename ? StepFault::Crash : StepFault::None; });
    SavedGame next = test::played_game();
    next.Score += 7;
    // The result is not looked at, since what counts is what a later run finds on the disk.
    save.save(next);
  }
  auto stores = restart();
  EXPECT_EQ(level_save(*stores).load(), test::played_game());
}

// One way to spoil a good record: change edits the encoded keys in place, and fault is a part of
// the logged line, not the whole of it.
struct Unfit {
  const char* what;
  std::function<void(json&)> change;
  const char* fault;
};

// One of each kind; the codec test goes through every key.
std::vector<Unfit> unfit_games() {
  // The missing key must stay first. Later rounds find the full record saved at the end of the
  // round before, and put_keys would leave its TIMECNT standing. The other entries overwrite a
  // key, so their order is free. Zoom shot 1 is wrong because frame 3 has only shot 3, and panel
  // item 2 because the played game took items 1 and 3.
  return {
      {"a key missing", [](json& k) { k.erase("TIMECNT"); }, "key \"TIMECNT\" is missing"},
      {"a key of the wrong type", [](json& k) { k["Score"] = "917"; }, "key \"Score\" is a text, not a whole number"},
      {"no such room", [](json& k) { k["GME_FRAME"] = 9; }, "key \"GME_FRAME\" is 9, not 2 to 5"},
      {"zoom shot of another room", [](json& k) { k["GME_TOPCOUNT"] = 1; }, "zoom shot of room frame 3"},
      {"panel item never taken", [](json& k) { k["GME_ARRAY"] = {2}; }, "never picked up"},
      {"a table of another level", [](json& k) { k["HIT_ID_ARR"].push_back(0); },
       "key \"HIT_ID_ARR\" has 8 entries where this level has 7"},
  };
}

TEST_F(LevelSaveTest, AGameThatDoesNotFitIsKeptAsideAndTheLevelGoesOnWithout) {
  for (const Unfit& u : unfit_games()) {
    SCOPED_TRACE(u.what);
    json keys = flow::encode_level_record(test::played_game());
    u.change(keys);
    put_keys(keys);
    // The log is shared by all rounds, and the count of one line below must cover this round
    // alone.
    log.lines.clear();

    auto stores = restart();
    LevelSave save = level_save(*stores);
    EXPECT_FALSE(save.holds_record());
    EXPECT_FALSE(save.load());
    // Both holds_record and load have been called by now, yet the misfit may be reported just
    // once.
    ASSERT_EQ(log.lines.size(), 1u) << log.all();
    EXPECT_NE(log.lines[0].find(file()), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find(u.fault), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("kept as " + kept_copy()), std::string::npos) << log.lines[0];
    // The copy must hold the keys exactly as they were found, faulty value included, so that
    // nothing of the player's game is lost.
    EXPECT_EQ(data_in(kept_copy()), keys);
    EXPECT_FALSE(std::filesystem::exists(file()));

    // The game goes on: the next save is a record of this level again.
    ASSERT_TRUE(save.save(test::played_game()));
    auto later = restart();
    EXPECT_EQ(level_save(*later).load(), test::played_game());
    // Without this the next round's copy would find its name taken and get the ending "-2", and
    // kept_copy() would point at the old one.
    std::filesystem::remove(kept_copy());
  }
}

TEST_F(LevelSaveTest, AnEarlierKeptCopyIsNeverReplaced) {
  json keys = flow::encode_level_record(test::played_game());
  keys.erase("Score");
  // Each run moves the unfit file aside, so put_keys starts with no file and the erased Score
  // stays missing. The stamp is the same in all three runs, which forces the names to clash.
  for (int run = 1; run <= 3; ++run) {
    put_keys(keys);
    auto stores = restart();
    EXPECT_FALSE(level_save(*stores).holds_record());
  }
  // The copy without a number comes last because the names are sorted by character and "-" comes
  // before ".".
  EXPECT_EQ(test::folder_entries(folder.path()),
            (std::vector<std::string>{std::string(kName) + "-damaged-" + kStamp + "-2.json",
                                      std::string(kName) + "-damaged-" + kStamp + "-3.json",
                                      std::string(kName) + "-damaged-" + kStamp + ".json"}));
}

TEST_F(LevelSaveTest, ASaveIsNotWrittenOverAGameThatDoesNotFitBeforeItIsKept) {
  json keys = flow::encode_level_record(test::played_game());
  keys["GME_FRAME"] = 1;
  put_keys(keys);
  auto stores = restart();
  LevelSave save = level_save(*stores);
  // Neither holds_record nor load has run yet, so save itself must check what is on the disk and
  // keep it aside before writing.
  ASSERT_TRUE(save.save(test::fresh_game()));  // the first thing this run does
  EXPECT_EQ(data_in(kept_copy()), keys);
  // The provider made by restart() is a temporary that lives to the end of the whole expression,
  // long enough for the save built on it to load.
  EXPECT_EQ(level_save(*restart()).load(), test::fresh_game());
}

TEST_F(LevelSaveTest, AFileCutShortAnywhereIsKeptAsideAndTheLevelStartsWithout) {
  {
    auto stores = restart();
    ASSERT_TRUE(level_save(*stores).save(test::played_game()));
  }
  const std::string whole = test::file_bytes(file());
  // Only the line break may go and leave the record whole.
  const std::size_t end = whole.find_last_not_of("\n") + 1;
  // Guards the loop below: were the file unexpectedly small, few cuts would be tried and the test
  // would prove little.
  ASSERT_GT(end, 400u);
  // Cut 0 gives an empty file, which must be preserved like any other damaged one and not be taken
  // for a game.
  for (std::size_t cut = 0; cut < end; ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    // A new folder for each cut, so that the one entry expected below cannot be a leftover of an
    // earlier cut.
    app::TempFolder scratch("vellmoor-cut", nullptr);
    const std::string path = scratch.path() + "/" + kName + ".json";
    test::put_file(path, whole.substr(0, cut));
    FileStoreProvider stores(scratch.path(), {});
    LevelSave save({stores, kName, test::small_level(), {}, [] { return std::string(kStamp); }});
    EXPECT_FALSE(save.holds_record());
    const std::vector<std::string> entries = test::folder_entries(scratch.path());
    ASSERT_EQ(entries.size(), 1u);
    // The file's name is left open here; what matters is that the single file still holds the cut
    // bytes unchanged.
    EXPECT_EQ(test::file_bytes(scratch.path() + "/" + entries[0]), whole.substr(0, cut));
  }
}

// Builds level content with the same shape as small_level, so that the played game fits it, and
// goes through make_level_store to see that the content's store_name picks the store.
TEST(LevelSaveOnDevice, ALevelsStoreIsTheStoreOfItsName) {
  engine::LevelContent content;
  content.store_name = "Vellmoor_03";
  content.GME_TOTAL = 3;
  // Six flags make a HIT_ID_ARR of seven entries, the first place being unused, which is the
  // length played_game has.
  content.flag_count = 6;
  content.rooms = test::small_level().rooms;
  content.GME_BTNARR = test::small_level().fresh.GME_BTNARR;
  content.COMPLETE_ARR = test::small_level().fresh.COMPLETE_ARR;
  content.completion = {{}, {engine::Ref::item(1)}, {engine::Ref::item(2)}, {engine::Ref::item(3)},
                        {engine::Ref::flag(1), engine::Ref::flag(2)}, {engine::Ref::flag(3)}};
  MemoryStoreProvider stores;
  std::unique_ptr<flow::LevelRecordIO> store = flow::make_level_store(stores, content, {});
  ASSERT_TRUE(store->save(test::played_game()));
  EXPECT_EQ(stores.on_device("Vellmoor_03"), flow::encode_level_record(test::played_game()));
  EXPECT_EQ(store->load(), test::played_game());
}

TEST(LevelSaveOnDevice, AFailedWriteIsReportedAndTheEarlierGameStays) {
  MemoryStoreProvider stores;
  test::LogLines log;
  LevelSave save({stores, kName, test::small_level(), log.fn(), {}});
  ASSERT_TRUE(save.save(test::played_game()));
  // From here the store accepts changes but cannot bring them to the device. The save must return
  // false, and the device must still show the score 917, not 2000.
  stores.set_flush_fails(true);
  SavedGame next = test::played_game();
  next.Score = 2000;
  EXPECT_FALSE(save.save(next));
  EXPECT_EQ(stores.on_device(kName), flow::encode_level_record(test::played_game()));
}

TEST(LevelSaveOnDevice, AGameThatCannotBeKeptAsideIsLeftInPlaceUntilItCanBe) {
  MemoryStoreProvider stores;
  test::LogLines log;
  json keys = flow::encode_level_record(test::played_game());
  keys["TIMECNT"] = 0;
  stores.seed(kName, keys);
  // With writes failing, the copy cannot be made, and the unfit game in the store is then the only
  // one there is.
  stores.set_flush_fails(true);
  LevelSave save({stores, kName, test::small_level(), log.fn(), [] { return std::string(kStamp); }});

  EXPECT_FALSE(save.holds_record());
  EXPECT_NE(log.all().find("store \"Vellmoor_01\" is not a game of this level (key \"TIMECNT\" is 0, not 1 to 480)"
                           "; it could not be copied aside"),
            std::string::npos)
      << log.all();
  // Neither clearing nor saving may touch the unfit game while no copy exists; the comparison with
  // keys below covers both calls.
  save.clear();
  EXPECT_FALSE(save.save(test::fresh_game()));
  EXPECT_NE(log.all().find("not saving the game of this level"), std::string::npos) << log.all();
  EXPECT_EQ(stores.on_device(kName), keys);

  // Once the device takes writes again, the game is kept aside first.
  stores.set_flush_fails(false);
  // This call tries again to set the game aside. It still answers false, since a game kept aside
  // is not one that can be loaded, but the copy now exists and the original has left its place.
  EXPECT_FALSE(save.holds_record());
  EXPECT_EQ(stores.on_device(std::string(kName) + "-damaged-" + kStamp), keys);
  EXPECT_NE(stores.on_device(kName), keys);
}

TEST(LevelSaveOnDevice, AStoreThatCannotBeOpenedSavesNothingAndSaysSo) {
  MemoryStoreProvider stores;
  test::LogLines log;
  // A name the provider refuses. Each method must then report failure or do nothing, and clear
  // must be harmless to call.
  LevelSave save({stores, "no/such store", test::small_level(), log.fn(), {}});
  EXPECT_FALSE(save.holds_record());
  EXPECT_FALSE(save.save(test::played_game()));
  EXPECT_FALSE(save.load());
  save.clear();
  EXPECT_NE(log.all().find("cannot be opened"), std::string::npos) << log.all();
}

}  // namespace
}  // namespace vm
