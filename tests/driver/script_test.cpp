/*
 * Checks how script text becomes a list of commands, without running any of them. Single commands
 * go through parse_one, which insists on exactly one command and no error; whole scripts are used
 * where line numbers matter. A bad line ends up in the script's error with its number, its source
 * text and a message. Names that need a stage or a game to judge, such as clip paths, aren't
 * checked against one at this point.
 */
#include "app/script.hpp"

#include <gtest/gtest.h>

namespace vm::app {
namespace {

// These checks are EXPECT and not ASSERT because a fatal googletest assertion can't be used in a
// function that returns a value. After a failure the caller therefore gets a default Command,
// which avoids indexing an empty list.
Command parse_one(const std::string& line) {
  Script s = parse_script(line);
  EXPECT_FALSE(s.error) << line << ": " << (s.error ? s.error->message : "");
  EXPECT_EQ(s.commands.size(), 1u) << line;
  return s.commands.empty() ? Command{} : s.commands[0];
}

TEST(ScriptParser, ReadsEachInputCommand) {
  Command press = parse_one("press StartGameMc/playBtn");
  EXPECT_EQ(press.verb, Verb::Press);
  EXPECT_EQ(press.path, "StartGameMc/playBtn");

  struct PointCase {
    std::string line;
    Verb verb;
    Point p;
  };
  // Coordinates may be fractional or negative. The fractions used, .5 and .25, are exact in
  // binary.
  for (const PointCase& c : {PointCase{"tap 400 240", Verb::Tap, {400, 240}},
                             PointCase{"down 1.5 -2", Verb::Down, {1.5f, -2}},
                             PointCase{"move 0 480", Verb::Move, {0, 480}},
                             PointCase{"up 799.25 0", Verb::Up, {799.25f, 0}}}) {
    Command cmd = parse_one(c.line);
    EXPECT_EQ(cmd.verb, c.verb) << c.line;
    EXPECT_FLOAT_EQ(cmd.point.x, c.p.x) << c.line;
    EXPECT_FLOAT_EQ(cmd.point.y, c.p.y) << c.line;
  }

  Command drag = parse_one("drag 12 m1/hitMc");
  EXPECT_EQ(drag.verb, Verb::Drag);
  EXPECT_EQ(drag.number, 12);
  EXPECT_EQ(drag.path, "m1/hitMc");

  EXPECT_EQ(parse_one("key back").key, DeviceKey::Back);
  EXPECT_EQ(parse_one("key menu").key, DeviceKey::Menu);
  EXPECT_EQ(parse_one("key search").key, DeviceKey::Search);
}

TEST(ScriptParser, ReadsTimeAndPlatformCommands) {
  struct Case {
    std::string line;
    Verb verb;
    std::int64_t number;
    bool on;
  };
  // Verbs that take no number or switch must leave those fields at 0 and false, so the same three
  // comparisons serve for the whole table.
  for (const Case& c : {Case{"wait 1000", Verb::Wait, 1000, false}, Case{"ticks 3", Verb::Ticks, 3, false},
                        Case{"app background", Verb::AppBackground, 0, false},
                        Case{"app foreground", Verb::AppForeground, 0, false},
                        Case{"network up", Verb::Network, 0, true}, Case{"network down", Verb::Network, 0, false},
                        Case{"ads fill on", Verb::AdsFill, 0, true}, Case{"ads fill off", Verb::AdsFill, 0, false},
                        Case{"ad close", Verb::AdClose, 0, false}, Case{"restart", Verb::Restart, 0, false}}) {
    Command cmd = parse_one(c.line);
    EXPECT_EQ(cmd.verb, c.verb) << c.line;
    EXPECT_EQ(cmd.number, c.number) << c.line;
    EXPECT_EQ(cmd.on, c.on) << c.line;
  }
  EXPECT_EQ(parse_one("screenshot out/room.png").file, "out/room.png");
}

TEST(ScriptParser, SplitsExpectIntoQueryOperatorAndValue) {
  // The value keeps the blanks inside it, here the one after "true,", and loses those around it.
  // The query text begins after the verb, with the extra blanks before it gone.
  Command eq = parse_one("expect   store Vellmoor_01 HIT_ID_ARR == [\"\",true, false]  ");
  EXPECT_EQ(eq.verb, Verb::Expect);
  EXPECT_TRUE(eq.expect_equal);
  EXPECT_EQ(eq.query.name, "store");
  EXPECT_EQ(eq.query.args, (std::vector<std::string>{"Vellmoor_01", "HIT_ID_ARR"}));
  EXPECT_EQ(eq.query.text, "store Vellmoor_01 HIT_ID_ARR");
  EXPECT_EQ(eq.value, "[\"\",true, false]");

  Command ne = parse_one("expect text title != Hello  there # not this");
  EXPECT_FALSE(ne.expect_equal);
  EXPECT_EQ(ne.value, "Hello  there");

  // An empty value is legal, which lets a script expect a blank text field.
  Command empty = parse_one("expect text title ==");
  EXPECT_EQ(empty.value, "");

  Command echo = parse_one("echo pos m3/ins");
  EXPECT_EQ(echo.verb, Verb::Echo);
  EXPECT_EQ(echo.query.text, "pos m3/ins");
}

TEST(ScriptParser, SkipsCommentsAndBlankLinesButKeepsLineNumbers) {
  Script s = parse_script("# heading\n\n   \npress a # why\r\n  #indented comment\ntap 1 2\nexpect text a == x#y\n");
  ASSERT_FALSE(s.error);
  ASSERT_EQ(s.commands.size(), 3u);
  EXPECT_EQ(s.commands[0].line, 4);
  EXPECT_EQ(s.commands[0].source, "press a # why");
  EXPECT_EQ(s.commands[1].line, 6);
  EXPECT_EQ(s.commands[2].value, "x#y");
}

// The parser accepts a query name it doesn't know, because the game may be able to answer it. If
// nobody can, the error comes when the script runs.
TEST(ScriptParser, QueriesTheGameMayKnowPassThrough) {
  Command c = parse_one("expect inventory 3 == full");
  EXPECT_EQ(c.query.name, "inventory");
  EXPECT_EQ(c.query.args, (std::vector<std::string>{"3"}));
}

TEST(ScriptParser, ReportsTheFirstBadLineWithItsNumber) {
  struct Case {
    std::string line;
    std::string fragment;
  };
  // Besides wrong word counts, the table covers values that a plain number conversion might let
  // through: "nan" as a coordinate, item number 0 and a wait too large to accept. Queries known to
  // the parser have their arguments checked here, unlike unknown ones.
  const Case cases[] = {
      {"jump 3", "unknown command 'jump'"},
      {"press", "press PATH"},
      {"press a b", "press PATH"},
      {"press a//b", "empty name"},
      {"press /a", "empty name"},
      {"tap 1", "tap X Y"},
      {"tap x 2", "two numbers"},
      {"tap nan 2", "two numbers"},
      {"drag 0 a", "item number"},
      {"drag two a", "item number"},
      {"key home", "'home' is not one of: key back|menu|search"},
      {"wait -5", "whole number from 0"},
      {"wait 1.5", "whole number"},
      {"wait 999999999999", "whole number from 0"},
      {"ticks", "ticks N"},
      {"app sleep", "app background|foreground"},
      {"network sideways", "network up|down"},
      {"ads fill maybe", "ads fill on|off"},
      {"ads on", "ads fill on|off"},
      {"ad open", "ad close"},
      {"restart now", "restart"},
      {"expect screen a4", "QUERY == VALUE"},
      {"expect == a4", "wants a query"},
      {"expect screen x == a4", "takes nothing after it"},
      {"expect label == a4", "label PATH"},
      {"expect flag x == true", "flag N"},
      {"expect store == empty", "store NAME"},
      {"expect store a b c == 1", "store NAME"},
      {"echo", "wants a query"},
      {"screenshot shot.jpg", ".png"},
  };
  for (const Case& c : cases) {
    // The bad line is always the third, after a good command and a comment, so the comment must
    // have been counted. The source is compared in full and the message by fragment.
    Script s = parse_script("press ok\n# c\n" + c.line + "\npress later\n");
    ASSERT_TRUE(s.error) << c.line;
    EXPECT_EQ(s.error->line, 3) << c.line;
    EXPECT_EQ(s.error->source, c.line);
    EXPECT_NE(s.error->message.find(c.fragment), std::string::npos) << c.line << " -> " << s.error->message;
  }
}

// A file that can't be read is reported through the same error field as a bad line, so a caller
// has one place to check.
TEST(ScriptParser, UnreadableFileIsAnError) {
  Script s = load_script("/nonexistent/folder/script.txt");
  ASSERT_TRUE(s.error);
  EXPECT_NE(s.error->message.find("/nonexistent/folder/script.txt"), std::string::npos);
}

}  // namespace
}  // namespace vm::app
