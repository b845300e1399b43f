#pragma once
// The game's stored settings: 32-bit integers under string keys that survive
// restarts. Every change is saved at once, so a player never loses progress.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace eng::prefs {

class BackgroundWriter;
class FileLock;

class Store {
 public:
  using Warn = std::function<void(const std::string&)>;

  // Settings files are a few hundred bytes, but a later build may keep
  // something large under a key of its own (a browser's storage holds some
  // 5 MB), which this one keeps as it came: one past this is not read.
  static constexpr size_t kMaxFileBytes = size_t{4} << 20;

  // Loads `file` now if it exists. A key whose value is not a 32-bit integer
  // is skipped with a warning naming it, and written back unchanged by every
  // save. A regular file that does not read as settings as a whole, or is
  // larger than kMaxFileBytes, is renamed to `<file>.corrupt-N`; the store
  // starts from what can still be read of it key by key, saved at once, or
  // empty when nothing can. Where it cannot be renamed, the store never
  // saves over it. Anything else at that path (a directory, a device) is
  // left alone and the store never saves. A store holds `<file>.lock` while
  // it lives: a second store of the same file, in another copy of the game,
  // is told once that it is not alone, and both go on saving whole files.
  // Problems go to `warn` (standard error when it is empty).
  explicit Store(std::filesystem::path file, Warn warn = {});
  // Waits for what is still being written, and tries once more a save that
  // failed (a disk that was full may have room again), telling a failure.
  ~Store();

  int getInt(std::string_view key) const;  // 0 when absent
  bool hasKey(std::string_view key) const;

  // Sets the value and saves the file atomically. On failure returns false and
  // warns; the file on disk stays as it was and the value stays in memory, so
  // the next successful save carries it. A key that is not valid UTF-8 cannot
  // be stored in the file and is refused.
  bool setInt(std::string_view key, int value);

  // Writes the file now, changed or not, as setInt does, and returns once
  // it is written, saving in the background or not. For the moment the app
  // goes to the background, after which a phone may end it unasked.
  bool flush();

  // From now on a save is written on a thread of its own, so that a change
  // made during play never holds up a frame: a durable save waits on the
  // disk, for hundreds of milliseconds when it is busy with other writing.
  // setInt then returns at once, true unless an earlier save is known to
  // have failed, and a failure is warned of at the next setInt or flush.
  // flush() and the store's end wait for what is still being written. The
  // file is replaced whole as before; a save not yet written when the
  // process is killed is lost, as one under way would be.
  using Write = std::function<std::string(const std::filesystem::path& file, std::string_view contents)>;
  void saveInBackground(Write write = {});

  const std::filesystem::path& file() const { return file_; }
  // How many times the file has been written: a copy kept elsewhere (the
  // browser's storage) is taken again only when this moves.
  int saves() const { return saves_; }

  // $XDG_DATA_HOME/spotless/settings.json, else
  // $HOME/.local/share/spotless/settings.json, else ./spotless-settings.json.
  static std::filesystem::path defaultFile();

  // Removes a settings file that no store uses any more, with the files
  // stores keep beside it (its lock, temporary files of saves cut short).
  static void removeFile(const std::filesystem::path& file);

 private:
  void load();
  bool save();
  void lockFile();
  void takeWriterResults();
  void report(const std::string& message) const;

  std::filesystem::path file_;
  Warn warn_;
  std::map<std::string, int, std::less<>> values_;
  // Keys that did not read as integers. Held apart so that the many files
  // that include this one need not compile the JSON library.
  std::unique_ptr<nlohmann::json> kept_;
  std::string saveRefused_;  // why this file must never be written, if it must not
  bool unsaved_ = false;     // the last save failed, so memory is ahead of the file
  int saves_ = 0;
  std::unique_ptr<BackgroundWriter> writer_;  // when saving in the background
  std::unique_ptr<FileLock> lock_;            // once its folder exists
  bool toldNotAlone_ = false;
};

}  // namespace eng::prefs
