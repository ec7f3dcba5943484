/*
 * Checks that the shared fixture pack loads without throwing and its content passes check_content.
 */
#include "tests/shared/engine_fixture.hpp"

namespace vm::test {
namespace {

TEST(FixtureLevel, PackLoadsAndContentIsSound) {
  EXPECT_NO_THROW(fixture_pack());
  EXPECT_EQ(engine::check_content(fixture_content()), std::vector<std::string>{});
}

}  // namespace
}  // namespace vm::test
