// The in-memory stores behave like the files: only flushed records survive a
// restart, cleared ones do not, and names are checked the same way.

#include "platform/fakes/memory_store.hpp"

#include <gtest/gtest.h>

#include "services/log_capture.hpp"

namespace vm {
namespace {

using nlohmann::json;

TEST(MemoryStore, ARestartSeesOnlyWhatWasFlushed) {
  // Closing the inner block destroys both stores, which plays the part of the restart. What the
  // later open() calls find can then come only from the provider.
  MemoryStoreProvider device;
  {
    auto a = device.open("Vellmoor_01");
    auto b = device.open("Vellmoor_02");
    a->set("Score", 7);
    ASSERT_TRUE(a->flush());
    // Set after the flush, so it lives only in this store object: the reopened store gives 7, not
    // 14.
    a->set("Score", 14);
    b->set("Score", 21);  // never flushed
  }
  EXPECT_EQ(*device.open("Vellmoor_01")->get("Score"), 7);
  EXPECT_EQ(device.open("Vellmoor_02")->size(), 0u);
  // Flushes are counted per name in the provider, so the count outlives the store that made them.
  EXPECT_EQ(device.flush_count("Vellmoor_01"), 1u);
  EXPECT_EQ(device.flush_count("Vellmoor_02"), 0u);
}

TEST(MemoryStore, SeededRecordsOpenAsSavedGamesAndClearRemovesThem) {
  MemoryStoreProvider device;
  device.seed("Vellmoor_03", {{"GME_FRAME", 4}, {"HIT_ID_ARR", {"", 1, 0}}});
  auto store = device.open("Vellmoor_03");
  EXPECT_EQ(store->size(), 2u);
  EXPECT_EQ(*store->get("HIT_ID_ARR"), json({"", 1, 0}));
  EXPECT_EQ(store->contents(), json({{"GME_FRAME", 4}, {"HIT_ID_ARR", {"", 1, 0}}}));
  store->clear();
  EXPECT_EQ(store->size(), 0u);
  // clear() takes the record off the device at once, with no flush(). The result is no record at
  // all, not an empty one.
  EXPECT_FALSE(device.on_device("Vellmoor_03").has_value());
}

TEST(MemoryStore, AFailingDeviceReportsTheFlushAndKeepsTheOldRecord) {
  test::Logged log;
  MemoryStoreProvider device(log.fn());
  auto store = device.open("Vellmoor_01");
  store->set("Score", 7);
  ASSERT_TRUE(store->flush());
  device.set_flush_fails(true);
  store->set("Score", 14);
  EXPECT_FALSE(store->flush());
  // The failed flush leaves 7 on the device although the store was already set to 14.
  EXPECT_EQ(device.on_device("Vellmoor_01"), json({{"Score", 7}}));
  EXPECT_TRUE(log.mentions("Vellmoor_01")) << log.all();
}

TEST(MemoryStore, RefusesBadNames) {
  test::Logged log;
  MemoryStoreProvider device(log.fn());
  // A refused name gives a null store, and the provider still opens good names afterwards.
  EXPECT_EQ(device.open("../x"), nullptr);
  EXPECT_TRUE(log.mentions("refused"));
  EXPECT_NE(device.open("Vellmoor_01"), nullptr);
}

}  // namespace
}  // namespace vm
