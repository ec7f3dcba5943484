#pragma once
// A small game on the driver fixture pack (tests/fixtures/driver), just
// enough to give every driver command something to act on:
//  - playBtn (press PLAY_FUN): button sound, root to "a2" (hook SCREEN_2_FUN);
//  - over (press OVER_FUN) covers under (press UNDER_FUN): flags 8 and 9;
//  - door/hitMc (press DOOR_FUN): door opens, flag 2 after DOOR_DELAY_FUN (1000 ms);
//  - dragging md1 (down MD1_DOWN_FUN) follows the pointer; released over
//    door/hitMc (up ROOT_UP_FUN) sets flag 1;
//  - shelf/hitMc (press AD_FUN): requests an interstitial, shown once loaded;
//  - a banner is requested at start and shown once loaded;
//  - keys: back ends the app, menu opens walkthrough 1, search shows popUp;
//  - life cycle and network changes are listed by the "events" query;
//    deactivation saves store Vellmoor_01.
// Queries: level, flag N, events, net (up/down); anything else is unknown to it.

#include <memory>

#include "app/game.hpp"

namespace vm::test {

std::unique_ptr<app::Game> make_test_game(app::GameEnv& env);

}  // namespace vm::test
