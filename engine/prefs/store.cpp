#include "engine/prefs/store.hpp"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/bounded_read.hpp"
#include "engine/prefs/background_writer.hpp"
#include "engine/prefs/file_io.hpp"
#include "engine/prefs/salvage.hpp"

namespace eng::prefs {
namespace fs = std::filesystem;
using Json = nlohmann::json;
using Values = std::map<std::string, int, std::less<>>;

namespace {

bool isInt32(const Json& value) {
  if (value.is_number_unsigned()) {
    return value.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()};
  }
  if (value.is_number_integer()) {
    std::int64_t n = value.get<std::int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
  }
  return false;
}

// For messages: the key in JSON quotes, with any bytes that are not UTF-8 replaced.
std::string jsonQuoted(std::string_view key) {
  return Json(std::string(key)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Copying and writing a value recurse through it, so a text nested past any
// settings file is not read at all.
constexpr int kMaxNesting = 64;

// Reads JSON text into `doc`; returns what is wrong with it, else an empty string.
std::string parseSettingsJson(std::string_view text, Json& doc) {
  ParsedJson parsed = parseJson(text, kMaxNesting);
  if (!parsed.error.empty()) return parsed.error + (parsed.detail.empty() ? "" : " (" + parsed.detail + ")");
  doc = std::move(parsed.doc);
  return {};
}

// A value as a warning names it: whole when short, else its start (cut at
// a character) and its size, so that a large one does not flood the log.
std::string shown(const Json& value) {
  constexpr size_t kShown = 80;
  std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (text.size() <= kShown) return text;
  size_t cut = kShown;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "... (" + std::to_string(text.size()) + " bytes)";
}

// A key whose value is a 32-bit integer goes to `out`, any other to `kept`
// (so that a save writes it back).
void take(const std::string& key, const Json& value, Values& out, Json& kept, std::vector<std::string>& skipped) {
  if (isInt32(value)) {
    out.insert_or_assign(key, value.get<int>());
    kept.erase(key);
  } else {
    skipped.push_back(jsonQuoted(key) + ": " + shown(value));
    out.erase(key);
    kept[key] = value;
  }
}

// Reads a settings file's text, naming in `skipped` each key that is not a
// 32-bit integer. Returns what is wrong when the text cannot be read as a
// settings file at all, else an empty string.
std::string decode(const std::string& text, Values& out, Json& kept, std::vector<std::string>& skipped) {
  Json doc;
  if (std::string problem = parseSettingsJson(text, doc); !problem.empty()) return problem;
  if (!doc.is_object()) return std::string("holds a JSON ") + doc.type_name() + ", not an object";
  for (const auto& [key, value] : doc.items()) take(key, value, out, kept, skipped);
  return {};
}

// From a text that does not read as a whole, every member that reads on its
// own; returns how many.
int salvage(const std::string& text, Values& out, Json& kept) {
  std::vector<std::string> skipped;
  int found = 0;
  for (const Member& m : readableMembers(text)) {
    Json value;
    if (!parseSettingsJson(m.value, value).empty()) continue;
    take(m.key, value, out, kept, skipped);
    ++found;
  }
  return found;
}

// What a warning says of the settings kept: "Level2Lock, Level3Lock and 3 more".
std::string someKeys(const Values& values, const Json& kept) {
  constexpr size_t kNamed = 4;
  std::vector<std::string> names;
  for (const auto& entry : values) names.push_back(jsonQuoted(entry.first));
  for (const auto& entry : kept.items()) names.push_back(jsonQuoted(entry.key()));
  std::string line;
  for (size_t i = 0; i < names.size() && i < kNamed; ++i) line += (i ? ", " : "") + names[i];
  if (names.size() > kNamed) line += " and " + std::to_string(names.size() - kNamed) + " more";
  return line;
}

// Sorted keys, one per line, each value on its line as compact as JSON
// writes it: the file diffs well, and a large value this build does not
// know is written back no bigger than it came. Keys this build could not
// read as integers are written back as they were.
std::string encode(const Values& values, const Json& kept) {
  Json doc = kept;
  for (const auto& [key, value] : values) doc[key] = value;
  std::string text = "{";
  for (const auto& [key, value] : doc.items()) {
    text += text.size() == 1 ? "\n" : ",\n";
    text += Json(key).dump() + ":" + value.dump();
  }
  return text + (doc.empty() ? "}\n" : "\n}\n");
}

bool isEncodable(std::string_view key) {
  try {
    Json(std::string(key)).dump();
    return true;
  } catch (const Json::type_error&) {
    return false;
  }
}

}  // namespace

Store::Store(fs::path file, Warn warn)
    : file_(std::move(file)), warn_(std::move(warn)), kept_(std::make_unique<Json>(Json::object())) {
  load();
  if (saveRefused_.empty()) {
    lockFile();
    removeTemporaries(file_, Writers::Gone);
  }
}

Store::~Store() {
  if (writer_) {
    writer_->wait();
    takeWriterResults();
  }
  if (unsaved_ && saveRefused_.empty()) flush();
}

// Taken once the file's folder exists, at the latest by the first save.
void Store::lockFile() {
  if (lock_) return;
  auto lock = std::make_unique<FileLock>(file_);
  if (lock->state() == FileLock::State::Unavailable) return;  // no folder yet
  if (lock->state() == FileLock::State::HeldElsewhere && !toldNotAlone_) {
    toldNotAlone_ = true;
    report("another copy of the game is using the settings file " + file_.string() +
           "; both save whole files to it, and the last to save wins");
  }
  lock_ = std::move(lock);
}

void Store::removeFile(const fs::path& file) {
  std::error_code ignored;
  fs::remove(file, ignored);
  fs::remove(lockFileOf(file), ignored);
  removeTemporaries(file, Writers::All);
}

int Store::getInt(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

bool Store::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

bool Store::setInt(std::string_view key, int value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    if (!isEncodable(key)) {
      report("setting not stored: its key " + jsonQuoted(key) + " is not valid UTF-8");
      return false;
    }
    values_.emplace(key, value);
  } else if (it->second != value) {
    it->second = value;
  } else if (!unsaved_) {
    return true;  // nothing new to save
  }
  return save();
}

fs::path Store::defaultFile() {
  // Relative XDG paths are invalid by the XDG rules and must be ignored.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "spotless" / "settings.json";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / "spotless" / "settings.json";
  return "./spotless-settings.json";
}

void Store::load() {
  ReadResult read = readFile(file_, kMaxFileBytes);
  if (!read.exists) return;
  if (!read.regular) {
    // Never moved nor replaced: it is not ours to touch.
    saveRefused_ = "it is not a regular file";
    report("settings file " + file_.string() + " is not a regular file; playing on without saving");
    return;
  }
  std::vector<std::string> skipped;
  std::string problem = !read.error.empty() ? "could not be read (" + read.error + ")"
                        : read.tooBig
                            ? "is larger than " + std::to_string(kMaxFileBytes) + " bytes, which no settings file is"
                            : decode(read.contents, values_, *kept_, skipped);
  if (problem.empty()) {
    for (const std::string& entry : skipped) {
      report("settings file " + file_.string() + ": skipped " + entry + ", which is not a 32-bit integer");
    }
    return;
  }

  // The file does not read as a whole: it is set aside as it is, and what
  // can still be read of it goes on, saved at once so that the next start
  // finds it too.
  values_.clear();
  *kept_ = Json::object();
  int salvaged = read.error.empty() ? salvage(read.contents, values_, *kept_) : 0;
  fs::path movedTo;
  std::string moveError = moveAside(file_, movedTo);
  std::string fate = "set aside as " + movedTo.string();
  if (!moveError.empty()) {
    // Saving would write over the only copy of what could not be read.
    saveRefused_ = "its unreadable contents could not be set aside";
    fate = "could not be set aside (" + moveError + "), so it is never written over";
  }
  std::string kept =
      salvaged ? "keeping what could still be read: " + someKeys(values_, *kept_) : "starting from defaults";
  report("settings file " + file_.string() + " " + problem + "; " + fate + "; " + kept);
  if (salvaged && moveError.empty()) save();
}

bool Store::save() {
  if (!saveRefused_.empty()) {
    unsaved_ = true;
    report("settings not saved to " + file_.string() + ": " + saveRefused_);
    return false;
  }
  lockFile();
  if (writer_) {
    takeWriterResults();
    writer_->hand(encode(values_, *kept_));
    return !unsaved_;
  }
  std::string error = replaceFile(file_, encode(values_, *kept_));
  unsaved_ = !error.empty();
  if (!unsaved_) ++saves_;
  if (unsaved_) report("could not save settings to " + file_.string() + ": " + error);
  return !unsaved_;
}

bool Store::flush() {
  bool saved = save();
  if (!writer_) return saved;
  writer_->wait();
  takeWriterResults();
  return !unsaved_;  // a refused file counts as unsaved too
}

void Store::saveInBackground(Write write) {
  if (writer_) return;
  if (!write) write = [](const fs::path& file, std::string_view contents) { return replaceFile(file, contents); };
  writer_ = std::make_unique<BackgroundWriter>(file_, std::move(write));
}

// The writer's news, told on the thread that uses the store.
void Store::takeWriterResults() {
  for (const std::string& error : writer_->takeResults()) {
    unsaved_ = !error.empty();
    if (unsaved_)
      report("could not save settings to " + file_.string() + ": " + error);
    else
      ++saves_;
  }
}

void Store::report(const std::string& message) const {
  if (warn_) {
    warn_(message);
  } else {
    std::cerr << "prefs: " << message << '\n';
  }
}

}  // namespace eng::prefs
