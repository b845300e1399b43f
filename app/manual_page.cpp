#include "app/manual_page.hpp"

#include <CLI/CLI.hpp>
#include <cctype>

#include "app/about.hpp"
#include "app/option_table.hpp"

namespace app {

namespace {

// Text as roff reads it literally: a backslash is printed by \e, a minus sign
// (every dash of an option) is \-, and a line never starts with a control
// character.
std::string roff(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

// A command as the synopsis shows it: the program and its options in bold,
// what the reader fills in (FILE, SCENE, N) in italics, brackets upright.
std::string command(std::string_view text) {
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(at, end - at);
    bool optional = word.size() > 2 && word.front() == '[' && word.back() == ']';
    std::string_view bare = optional ? word.substr(1, word.size() - 2) : word;
    bool placeholder = std::isupper(static_cast<unsigned char>(bare.front()));
    if (!out.empty()) out += ' ';
    if (optional) out += '[';
    out += (placeholder ? "\\fI" : "\\fB") + roff(bare) + "\\fR";
    if (optional) out += ']';
    at = end + 1;
  }
  return out;
}

std::string tagged(std::string_view tag, std::string_view text) {
  return ".TP\n" + std::string(tag) + "\n" + roff(text) + "\n";
}

std::string section(std::string_view heading, const auto& table, bool asCommands) {
  std::string out = ".SH " + std::string(heading) + "\n";
  for (const Described& entry : table)
    out += tagged(asCommands ? command(entry.name) : "\\fB" + roff(entry.name) + "\\fR", entry.meaning);
  return out;
}

// An option as the help names it: "-h, --help", then what it takes.
std::string optionTag(const CLI::Option& option) {
  std::string names;
  for (const std::string& name : option.get_snames())
    names += (names.empty() ? "\\fB\\-" : ", \\fB\\-") + roff(name) + "\\fR";
  for (const std::string& name : option.get_lnames())
    names += (names.empty() ? "\\fB\\-\\-" : ", \\fB\\-\\-") + roff(name) + "\\fR";
  const std::string& takes = option.get_option_text();
  if (!takes.empty()) names += " " + command(takes);
  return names;
}

}  // namespace

std::string manualPage(std::string_view date) {
  CLI::App cli;
  AppOptions options;
  TypedValues typed;
  // The settings file's default as a reader's machine has it, not this one's.
  describeCommandLine(cli, options, typed, std::string(kFiles[0].name));
  std::string page =
      ".TH SPOTLESS 6 \"" + roff(date) + "\" \"" + std::string(kProgram) + " " + roff(kVersion) + "\" \"Games\"\n";
  page += ".SH NAME\n" + std::string(kProgram) + " \\- " + roff(kSummary) + "\n";
  page += ".SH SYNOPSIS\n";
  for (const Described& mode : kModes) page += command(mode.name) + "\n.br\n";
  page += ".SH DESCRIPTION\n" +
          roff(
              "Spotless is a casual cleaning game played with one finger or the mouse. Pick a level, and in each step "
              "a tool "
              "or a group of items comes in: a bobbing arrow and a wobbling button show what to use, and you scrub the "
              "dirt "
              "away or carry things to their basket. Progress is saved as it is made.") +
          "\n";
  page += section("MODES", kModes, true);
  page += ".SH OPTIONS\n";
  for (const CLI::Option* option : cli.get_options())
    if (!option->get_group().empty()) page += tagged(optionTag(*option), option->get_description());
  page += section("FILES", kFiles, false);
  page += section("ENVIRONMENT", kEnvironment, false);
  page += section("EXIT STATUS", kExitCodes, false);
  return page;
}

}  // namespace app
