// The engine's fixture level (content, art and harness), built into this
// test program too, so that games of it can be played through the real
// level store and controls.
#include "tests/engine/fixture_content_support.cpp"
#include "tests/engine/fixture_level_support.cpp"
