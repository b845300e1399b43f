// The script parser: what each well-formed line means, and what is said
// about each malformed one.
#include <gtest/gtest.h>

#include <sstream>

#include "app/session/script.hpp"

namespace app::session {
namespace {

// The subject stays empty for things that belong to the whole session, such as scene, errors and
// log.
Query query(What what, std::string subject = {}) { return {what, std::move(subject)}; }

// Pairs a script line with the complete command it must parse to, arguments and defaults included.
struct GoodLine {
  const char* line;
  Command command;
};
// Shows the script line itself when a case fails. It has to live in the same namespace as GoodLine
// for gtest to find it.
void PrintTo(const GoodLine& c, std::ostream* os) { *os << c.line; }

// Quotes change meaning: load 4 is a build index but load "4" is a scene name, and a quoted call
// argument is a string where bare 3, 0.25 and true become an int, a float and a bool. A # opens a
// comment after a space, not inside a word (Arrow#7) or quotes. An expect splits at its first " =
// ", so "log = a = b" compares with "a = b". Its last field keeps the expected value as text
// beside the parsed one.
const GoodLine kGoodLines[] = {
    {"seed 42", SeedCommand{42}},
    {"load scene1", LoadCommand{"scene1", std::nullopt}},
    {"load 4", LoadCommand{"", 4}},
    {"load \"4\"", LoadCommand{"4", std::nullopt}},
    {"frame", FrameCommand{1}},
    {"frame 30", FrameCommand{30}},
    {"frame 0", FrameCommand{0}},
    {"wait 1.5", WaitCommand{1.5}},
    {"press -3.5 2", PressCommand{{-3.5f, 2}}},
    {"drag 1 2", DragCommand{{1, 2}, 1}},
    {"drag 1 2 10", DragCommand{{1, 2}, 10}},
    {"release", ReleaseCommand{}},
    {"tap PlayButton", TapCommand{"PlayButton"}},
    {"tap \"Play Button\"", TapCommand{"Play Button"}},
    {"escape", EscapeCommand{}},
    {"call Music Stop", CallCommand{"Music", "Stop", {}}},
    {"call scene1 CleanButton 3", CallCommand{"scene1", "CleanButton", 3}},
    {"call Panel Show true", CallCommand{"Panel", "Show", true}},
    {"call Panel Show false", CallCommand{"Panel", "Show", false}},
    {"call Bar Fill 0.25", CallCommand{"Bar", "Fill", 0.25f}},
    {"call AdCalls ShowRewarded \"cash\"", CallCommand{"AdCalls", "ShowRewarded", std::string("cash")}},
    {"pref Level2 1", PrefCommand{"Level2", 1}},
    {"pref Score -5", PrefCommand{"Score", -5}},
    {"ad close", AdCommand{AdCommand::Act::Close}},
    {"ad stays", AdCommand{AdCommand::Act::Stays}},
    {"print scene", PrintCommand{query(What::Scene)}},
    {"print position Bed", PrintCommand{query(What::Position, "Bed")}},
    {"print pref Level2", PrintCommand{query(What::Pref, "Level2")}},
    {"print errors", PrintCommand{query(What::Errors)}},
    {"expect scene = mainmenu", ExpectCommand{query(What::Scene), Value::words("mainmenu"), "mainmenu"}},
    {"expect position Bed = 1 2 3", ExpectCommand{query(What::Position, "Bed"), Value::vector(1, 2, 3), "1 2 3"}},
    {"expect alpha Bed = 0.5", ExpectCommand{query(What::Alpha, "Bed"), Value::number(0.5), "0.5"}},
    {"expect active Bed = false", ExpectCommand{query(What::Active, "Bed"), Value::boolean(false), "false"}},
    {"expect collider Lid = on", ExpectCommand{query(What::Collider, "Lid"), Value::onOff(true), "on"}},
    {"expect counter = 3", ExpectCommand{query(What::Counter), Value::integer(3), "3"}},
    {"expect pref SoundOn = 1", ExpectCommand{query(What::Pref, "SoundOn"), Value::integer(1), "1"}},
    {"expect errors = 0", ExpectCommand{query(What::Errors), Value::integer(0), "0"}},
    {"expect log = Level 1 done", ExpectCommand{query(What::Log), Value::words("Level 1 done"), "Level 1 done"}},
    {"expect log = ", ExpectCommand{query(What::Log), Value::words(""), ""}},
    {"expect log = a = b", ExpectCommand{query(What::Log), Value::words("a = b"), "a = b"}},
    {"expect log = \"#1 hint\"", ExpectCommand{query(What::Log), Value::words("#1 hint"), "#1 hint"}},
    {"expect tag \"Main Camera\" = MainCamera",
     ExpectCommand{query(What::Tag, "Main Camera"), Value::words("MainCamera"), "MainCamera"}},
    {"  frame   3   ", FrameCommand{3}},
    {"frame 2 # then look", FrameCommand{2}},
    {"tap Arrow#7", TapCommand{"Arrow#7"}},
    {"expect scene = scene1  # the bedroom", ExpectCommand{query(What::Scene), Value::words("scene1"), "scene1"}},
};

class GoodLines : public ::testing::TestWithParam<GoodLine> {};

// The error is checked first so that a refused line shows its message. The ASSERT then ends the
// test before an empty optional could be dereferenced.
TEST_P(GoodLines, ParseToTheirCommand) {
  ParsedLine parsed = parseLine(GetParam().line);
  EXPECT_EQ(parsed.error, "");
  ASSERT_TRUE(parsed.command.has_value());
  EXPECT_EQ(*parsed.command, GetParam().command);
}

// Names count from 0, so line2 is the third entry, "load 4". A new entry in the middle of the
// table renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Session, GoodLines, ::testing::ValuesIn(kGoodLines),
                         [](const auto& info) { return "line" + std::to_string(info.index); });

// parseLine has three outcomes: a command, an error, or neither. A caller that took a missing
// command for a failure would reject blank lines and comments.
TEST(SessionScript, BlankAndCommentLinesAreNothing) {
  for (const char* line : {"", "   ", "\t", "# a comment", "   # indented comment"}) {
    ParsedLine parsed = parseLine(line);
    EXPECT_FALSE(parsed.command.has_value()) << line;
    EXPECT_EQ(parsed.error, "") << line;
  }
}

// Pairs a malformed line with text its error must contain.
struct BadLine {
  const char* line;
  // Being a fragment, it may leave out wording that is not under test, but one that is too short
  // could also match the wrong message.
  const char* says;  // a part of the message
};
// Names the failing case by its script line instead of the struct's bytes.
void PrintTo(const BadLine& c, std::ostream* os) { *os << c.line; }

// Command words are case-sensitive and may not be quoted. Unquoted spaces split arguments, so "tap
// Play Button" has one too many. The equals sign needs spaces around it, though "expect sorting
// Bed =" passes as an expect with an empty value, which is then refused because an integer cannot
// be empty; text can. A drag over 0 frames is an error although "frame 0" is allowed. 99999999999
// is reported as out of range, being larger than a 32-bit int can hold.
const BadLine kBadLines[] = {
    {"jump 3", "unknown command \"jump\""},
    {"ad open", "ad: \"open\" is not close or stays"},
    {"ad", "wrong number of arguments; usage: ad close|stays"},
    {"Frame 3", "unknown command \"Frame\""},
    {"\"frame\" 3", "unknown command"},
    {"seed", "usage: seed N"},
    {"seed -1", "seed: \"-1\" is not a whole number"},
    {"seed many", "seed: \"many\""},
    {"load", "usage: load NAME|INDEX"},
    {"load a b", "usage: load"},
    {"load 99999999999", "out of range"},
    {"frame 1 2", "usage: frame [N]"},
    {"frame -1", "frame: \"-1\""},
    {"frame 1.5", "frame: \"1.5\""},
    {"wait", "usage: wait SECONDS"},
    {"wait soon", "wait: \"soon\""},
    {"wait -1", "wait: \"-1\""},
    {"press 1", "usage: press X Y"},
    {"press 1 y", "press: \"1 y\" is not a point"},
    {"drag 1 2 0", "drag: \"0\" is not a number of frames"},
    {"drag 1 2 3 4", "usage: drag X Y [FRAMES]"},
    {"release now", "usage: release"},
    {"tap", "usage: tap NAME"},
    {"tap Play Button", "usage: tap NAME"},
    {"tap \"Play Button", "double quote is not closed"},
    {"tap \"Play\"Button", "closing double quote must be followed by a space"},
    {"escape 1", "usage: escape"},
    {"call Music", "usage: call NAME OPERATION [ARG]"},
    {"call Music Play loud", "call: argument \"loud\""},
    {"pref Level2", "usage: pref KEY VALUE"},
    {"pref Level2 1.5", "pref: \"1.5\" is not a whole number"},
    {"print", "print: what?"},
    {"print colour Bed", "print: \"colour\" is not something to read"},
    {"print position", "position is written position NAME"},
    {"print scene mainmenu", "scene is written scene"},
    {"print pref", "pref is written pref KEY"},
    {"expect scene mainmenu", "no \" = \""},
    {"expect scene=mainmenu", "no \" = \""},
    {"expect = 3", "expect: what?"},
    {"expect position Bed = 1 2", "expect position: \"1 2\" is not three numbers x y z"},
    {"expect alpha Bed = half", "expect alpha: \"half\" is not a number"},
    {"expect active Bed = yes", "expect active: \"yes\" is not true or false"},
    {"expect collider Bed = true", "expect collider: \"true\" is not on or off"},
    {"expect counter = 1.5", "expect counter: \"1.5\" is not a whole number"},
    {"expect sorting Bed =", "expect sorting: \"\" is not a whole number"},
    {"expect Bed position = 1 2 3", "\"Bed\" is not something to read"},
};

class BadLines : public ::testing::TestWithParam<BadLine> {};

// A refused line must carry no command at all, so that a caller cannot run a half-read one. The
// full message is printed on failure, since the substring search alone would not show what was
// said.
TEST_P(BadLines, AreRefusedWithAMessage) {
  ParsedLine parsed = parseLine(GetParam().line);
  EXPECT_FALSE(parsed.command.has_value());
  EXPECT_NE(parsed.error.find(GetParam().says), std::string::npos) << "message: " << parsed.error;
}

// The same index naming as for the good lines: line0 is "jump 3".
INSTANTIATE_TEST_SUITE_P(Session, BadLines, ::testing::ValuesIn(kBadLines),
                         [](const auto& info) { return "line" + std::to_string(info.index); });

TEST(SessionScript, AScriptKeepsLineNumbersAndGathersEveryError) {
  std::istringstream in(
      "# start\n"
      "load scene1\r\n"
      "\n"
      "jump\n"
      "tap Bed\n"
      "frame x\n");
  Script script = parseScript(in);
  // An ASSERT, because the indexing below would read past the end of a shorter vector.
  ASSERT_EQ(script.lines.size(), 2u);
  EXPECT_EQ(script.lines[0].number, 2);
  // The line ended in a carriage return as well as a newline; were it kept, the scene name would
  // be "scene1" plus an invisible character and would not compare equal.
  EXPECT_EQ(script.lines[0].command, Command(LoadCommand{"scene1", std::nullopt}));
  EXPECT_EQ(script.lines[1].number, 5);
  // Guards the two lookups below in the same way.
  ASSERT_EQ(script.errors.size(), 2u);
  EXPECT_EQ(script.errors[0].number, 4);
  EXPECT_EQ(script.errors[1].number, 6);
}

}  // namespace
}  // namespace app::session
