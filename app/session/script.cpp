/*
 * Turns script text into typed commands, one line at a time, without touching a world.
 * parseScript() feeds each line to parseLine(), which splits it into tokens, looks the first one
 * up in the usage table, checks the argument count and then calls the parser for that command. The
 * parsers index their arguments without checking, so the count check has to come first. Failures
 * travel as message text in the result, and parseScript() pairs them with line numbers and carries
 * on, so one pass gathers the errors of the whole script.
 */
#include "app/session/script.hpp"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>

namespace app::session {

namespace {

struct Token {
  std::string text;
  size_t end;  // just past the token in the line
  // Kept because quoting changes the meaning: a quoted word is not taken as a command name, a
  // build index, a bare true or false, or the "=" of an expect.
  bool quoted;
};

// When `error` is set, the list holds just the tokens before the fault, so callers look at the
// error first.
struct Tokens {
  std::vector<Token> list;
  size_t contentEnd = 0;  // where a comment starts, or the line's end
  std::string error;
};

// The cast matters: std::isspace is undefined for negative values, which bytes above 127 become
// where char is signed.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)); }

// A `#` starts a comment where a token could start; inside a word it is part
// of the word.
Tokens tokenize(std::string_view line) {
  Tokens t;
  t.contentEnd = line.size();
  size_t i = 0;
  for (;;) {
    while (i < line.size() && isSpace(line[i])) ++i;
    if (i >= line.size()) return t;
    if (line[i] == '#') {
      t.contentEnd = i;
      return t;
    }
    // Quotes are special only at the start of a token, and there is no escape for a quote inside
    // them. In `tap "Big Door"` the quotes sit at 4 and 13, so the text is the 8 characters
    // between and `end` is 14.
    if (line[i] == '"') {
      size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) {
        t.error = "a double quote is not closed";
        return t;
      }
      t.list.push_back({std::string(line.substr(i + 1, close - i - 1)), close + 1, true});
      i = close + 1;
      if (i < line.size() && !isSpace(line[i])) {
        t.error = "a closing double quote must be followed by a space";
        return t;
      }
      continue;
    }
    size_t start = i;
    while (i < line.size() && !isSpace(line[i])) ++i;
    t.list.push_back({std::string(line.substr(start, i - start)), i, false});
  }
}

std::string trim(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return std::string(s);
}

// GCC 12 sees an overlap in "literal" + std::string that cannot happen.
#if !defined(__clang__)  // GCC only: clang does not know the warning
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// A result has either an error or a command. A blank or comment line has neither, which
// parseScript() passes over.
ParsedLine fail(std::string message) { return {std::nullopt, std::move(message)}; }
ParsedLine ok(Command c) { return {std::move(c), {}}; }

using Args = std::vector<Token>;

struct Usage {
  const char* name;
  const char* form;
  // Both bounds are inclusive. `print` and `expect` allow any count here because parseQuery() and
  // parseExpect() check their own shape.
  size_t least, most;  // argument counts
};

// Checks the number of arguments against the command's usage.
std::optional<ParsedLine> wrongCount(const Usage& u, const Args& args) {
  if (args.size() >= u.least && args.size() <= u.most) return std::nullopt;
  return fail(std::string("wrong number of arguments; usage: ") + u.form);
}

// Gives none both for text that is no integer and for one outside the range of int; the range is
// checked before the cast so that nothing wraps. parsePref() tells the two cases apart itself.
std::optional<int> readInt(const Token& t) {
  auto n = readInteger(t.text);
  if (!n || *n < INT_MIN || *n > INT_MAX) return std::nullopt;
  return int(*n);
}

std::optional<eng::Vec2> readPoint(const Token& x, const Token& y) {
  auto a = readNumber(x.text), b = readNumber(y.text);
  if (!a || !b) return std::nullopt;
  return eng::Vec2{float(*a), float(*b)};
}

// Completes the sentence "... is not ..." in parseExpect()'s message.
const char* shapeOf(ValueKind kind) {
  switch (kind) {
    case ValueKind::Integer: return "a whole number";
    case ValueKind::Number: return "a number";
    case ValueKind::Vector: return "three numbers x y z";
    case ValueKind::Bool: return "true or false";
    case ValueKind::OnOff: return "on or off";
    case ValueKind::Text: return "text";
  }
  return "";
}

ParsedLine parseSeed(const Args& a) {
  auto n = readInteger(a[0].text);
  if (!n || *n < 0) return fail("seed: " + inQuotes(a[0].text) + " is not a whole number of 0 or more");
  return ok(SeedCommand{uint64_t(*n)});
}

ParsedLine parseLoad(const Args& a) {
  const Token& t = a[0];
  // Only bare digits make a build index: `load 3` asks for index 3, while `load "3"` and `load -1`
  // ask for scenes of those names.
  bool digits = !t.quoted && !t.text.empty() &&
                std::all_of(t.text.begin(), t.text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) return ok(LoadCommand{t.text, std::nullopt});
  auto index = readInt(t);
  if (!index) return fail("load: build index " + t.text + " is out of range");
  return ok(LoadCommand{{}, *index});
}

ParsedLine parseFrame(const Args& a) {
  if (a.empty()) return ok(FrameCommand{1});
  auto n = readInt(a[0]);
  // Zero is accepted and runs no frames.
  if (!n || *n < 0) return fail("frame: " + inQuotes(a[0].text) + " is not a whole number of frames");
  return ok(FrameCommand{*n});
}

ParsedLine parseWait(const Args& a) {
  auto s = readNumber(a[0].text);
  if (!s || *s < 0) return fail("wait: " + inQuotes(a[0].text) + " is not a number of seconds");
  return ok(WaitCommand{*s});
}

ParsedLine parsePress(const Args& a) {
  auto p = readPoint(a[0], a[1]);
  if (!p) return fail("press: " + inQuotes(a[0].text + " " + a[1].text) + " is not a point x y");
  return ok(PressCommand{*p});
}

ParsedLine parseDrag(const Args& a) {
  auto p = readPoint(a[0], a[1]);
  if (!p) return fail("drag: " + inQuotes(a[0].text + " " + a[1].text) + " is not a point x y");
  int frames = 1;
  if (a.size() == 3) {
    auto n = readInt(a[2]);
    // At least 1, since the runner moves the pointer once per frame and with 0 it would never
    // reach the point.
    if (!n || *n < 1) return fail("drag: " + inQuotes(a[2].text) + " is not a number of frames of 1 or more");
    frames = *n;
  }
  return ok(DragCommand{*p, frames});
}

ParsedLine parseTap(const Args& a) { return ok(TapCommand{a[0].text}); }

ParsedLine parseCall(const Args& a) {
  CallCommand c{a[0].text, a[1].text, {}};
  if (a.size() == 3) {
    // The order of the tests decides the type the operation receives: "5" in quotes is a text, a
    // bare 5 an int. The float test comes after the int test, or whole numbers would arrive as
    // floats. With no third argument, `arg` keeps its default.
    const std::string& arg = a[2].text;
    if (a[2].quoted)
      c.arg = arg;  // a text, such as a reward id
    else if (arg == "true" || arg == "false")
      c.arg = arg == "true";
    else if (auto i = readInt(a[2]))
      c.arg = *i;
    else if (auto f = readNumber(arg))
      c.arg = float(*f);
    else
      return fail("call: argument " + inQuotes(arg) + " is not a whole number, a number, true, false or a \"text\"");
  }
  return ok(std::move(c));
}

// Says whether the text has the form of an integer of any size, so that parsePref() can report
// 3000000000 as out of range but `abc` as not a number.
bool isWholeNumberText(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

ParsedLine parsePref(const Args& a) {
  auto v = readInt(a[1]);
  if (!v && isWholeNumberText(a[1].text))
    return fail("pref: " + inQuotes(a[1].text) + " is out of range (settings are 32-bit integers, " +
                std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX) + ")");
  if (!v) return fail("pref: " + inQuotes(a[1].text) + " is not a whole number (settings are integers)");
  return ok(PrefCommand{a[0].text, *v});
}

ParsedLine parseAd(const Args& a) {
  if (a[0].text == "close") return ok(AdCommand{AdCommand::Act::Close});
  if (a[0].text == "stays") return ok(AdCommand{AdCommand::Act::Stays});
  return fail("ad: " + inQuotes(a[0].text) + " is not close or stays");
}

// WHAT and its subject, from the tokens that name them.
std::variant<Query, std::string> parseQuery(const char* command, const Args& head) {
  // The string alternative of the result is an error message, already prefixed with the command's
  // name.
  if (head.empty()) return std::string(command) + ": what? (scene, position NAME, pref KEY, ...)";
  auto info = whatNamed(head[0].text);
  if (!info) return std::string(command) + ": " + inQuotes(head[0].text) + " is not something to read";
  // Counts the name of the value as well: `scene` stands alone, `position Door` is two tokens.
  // Both a missing subject and an extra word end in the same message showing the proper form.
  size_t wanted = info->subject == Subject::None ? 1 : 2;
  if (head.size() != wanted) {
    const char* subject = info->subject == Subject::Key ? " KEY" : info->subject == Subject::Object ? " NAME" : "";
    return std::string(command) + ": " + std::string(info->name) + " is written " + std::string(info->name) + subject;
  }
  return Query{info->what, wanted == 2 ? head[1].text : std::string()};
}

ParsedLine parsePrint(const Args& a) {
  auto q = parseQuery("print", a);
  if (auto* error = std::get_if<std::string>(&q)) return fail(*error);
  return ok(PrintCommand{std::get<Query>(q)});
}

ParsedLine parseExpect(const Args& a, std::string_view line, size_t contentEnd) {
  // The first bare "=" standing as its own token divides the line, so a name that is itself "="
  // has to be quoted, and `X=1` without spaces does not count.
  size_t equals = 0;
  while (equals < a.size() && (a[equals].quoted || a[equals].text != "=")) ++equals;
  if (equals == a.size()) return fail("expect: no \" = \" before the expected value: expect WHAT [NAME|KEY] = VALUE");
  auto q = parseQuery("expect", Args(a.begin(), a.begin() + long(equals)));
  if (auto* error = std::get_if<std::string>(&q)) return fail(*error);
  Query query = std::get<Query>(q);

  // The value is cut from the raw line instead of being joined from tokens, which keeps its inner
  // spacing, and it stops where a comment starts. For `expect position Door = 1 2 3 # here` the
  // text is "1 2 3". The comparison keeps the unsigned subtraction from wrapping.
  size_t from = a[equals].end;
  std::string text = trim(line.substr(from, contentEnd > from ? contentEnd - from : 0));
  // A value that is a single quoted token loses its quotes but keeps the spaces at its ends, which
  // trim() would have removed from a bare value.
  if (equals + 2 == a.size() && a.back().quoted) text = a.back().text;
  // What is being asked about fixes how the value is read, so the same text can be valid for one
  // query and refused for another.
  ValueKind kind = infoOf(query.what).kind;
  auto value = parseValue(kind, text);
  if (!value)
    return fail("expect " + std::string(infoOf(query.what).name) + ": " + inQuotes(text) + " is not " + shapeOf(kind));
  return ok(ExpectCommand{std::move(query), std::move(*value), text});
}

// Each name here also needs its branch in parseLine(): a row without one would be parsed as an
// `expect`.
const Usage kUsages[] = {
    {"seed", "seed N", 1, 1},
    {"load", "load NAME|INDEX", 1, 1},
    {"frame", "frame [N]", 0, 1},
    {"wait", "wait SECONDS", 1, 1},
    {"press", "press X Y", 2, 2},
    {"drag", "drag X Y [FRAMES]", 2, 3},
    {"release", "release", 0, 0},
    {"tap", "tap NAME", 1, 1},
    {"escape", "escape", 0, 0},
    {"call", "call NAME OPERATION [ARG]", 2, 3},
    {"pref", "pref KEY VALUE", 2, 2},
    {"ad", "ad close|stays", 1, 1},
    {"print", "print WHAT [NAME|KEY]", 0, SIZE_MAX},
    {"expect", "expect WHAT [NAME|KEY] = VALUE", 0, SIZE_MAX},
};

}  // namespace

ParsedLine parseLine(std::string_view line) {
  Tokens tokens = tokenize(line);
  if (!tokens.error.empty()) return fail(tokens.error);
  // Nothing but spaces or a comment: neither command nor error.
  if (tokens.list.empty()) return {};
  const std::string name = tokens.list[0].text;
  Args args(tokens.list.begin() + 1, tokens.list.end());
  // Stays null for a quoted first word, so `"tap" Door` is an unknown command.
  const Usage* usage = nullptr;
  for (const Usage& u : kUsages)
    if (!tokens.list[0].quoted && name == u.name) usage = &u;
  if (!usage) return fail("unknown command " + inQuotes(name));
  if (auto error = wrongCount(*usage, args)) return *error;

  if (name == "seed") return parseSeed(args);
  if (name == "load") return parseLoad(args);
  if (name == "frame") return parseFrame(args);
  if (name == "wait") return parseWait(args);
  if (name == "press") return parsePress(args);
  if (name == "drag") return parseDrag(args);
  if (name == "release") return ok(ReleaseCommand{});
  if (name == "tap") return parseTap(args);
  if (name == "escape") return ok(EscapeCommand{});
  if (name == "call") return parseCall(args);
  if (name == "pref") return parsePref(args);
  if (name == "ad") return parseAd(args);
  if (name == "print") return parsePrint(args);
  // `expect` is the one name in the table not handled above. It gets the raw line and the end of
  // its content because it cuts the value out itself.
  return parseExpect(args, line, tokens.contentEnd);
}

Script parseScript(std::istream& in) {
  Script script;
  std::string text;
  // Blank and comment lines are counted too, so the numbers match what an editor shows.
  for (int number = 1; std::getline(in, text); ++number) {
    // runScriptFile() opens the file in binary, so a line that ends in CR LF still carries its CR
    // here.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    ParsedLine parsed = parseLine(text);
    if (!parsed.error.empty())
      script.errors.push_back({number, std::move(parsed.error)});
    else if (parsed.command)
      script.lines.push_back({number, std::move(*parsed.command)});
  }
  return script;
}

}  // namespace app::session
