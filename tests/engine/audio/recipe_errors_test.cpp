// A broken recipe must say which file and which field, so whoever writes
// clips can fix them without reading the parser.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/recipe.hpp"

namespace eng::audio {
namespace {

// One faulty recipe and what its message must say. The field is matched exactly, the problem just
// as a piece of the text, so the wording around it may change.
struct Broken {
  const char* recipe;
  const char* field;    // the field path the message must name
  const char* problem;  // and a word of what is wrong with it
};

// Paths count from zero and go as deep as the fault. In freq [[0.5, 440], [0.2, 880]] the second
// point's time, 0.2, lies before 0.5, so the path is voices[0].freq[1][0]. A fault inside a named
// instrument is reported where the instrument is defined, as instruments.bell.gain, not at the
// voice that uses it. A missing tempo is reported at the track that needs it, tracks[0], while a
// tempo of 0 is reported at tempo itself.
const Broken kBroken[] = {
    {R"([1, 2])", "top level", "object"},
    {R"({})", "top level", "no voices"},
    {R"({"voices": []})", "top level", "no voices"},
    {R"({"voices": {}})", "voices", "array"},
    {R"({"loop": "yes", "voices": [{"wave": "sine", "freq": 440, "length": 1}]})", "loop", "true or false"},
    {R"({"peak": 2, "voices": [{"wave": "sine", "freq": 440, "length": 1}]})", "peak", "between"},
    {R"({"duration": 0, "voices": [{"wave": "sine", "freq": 440, "length": 1}]})", "duration", "between"},
    {R"({"volume": 1, "voices": [{"wave": "sine", "freq": 440, "length": 1}]})", "volume", "unknown field"},
    {R"({"voices": [{"wave": "sinus", "freq": 440, "length": 1}]})", "voices[0].wave", "sinus"},
    {R"({"voices": [{"freq": 440, "length": 1}]})", "voices[0].wave", "missing"},
    {R"({"voices": [{"wave": "sine", "length": 1}]})", "voices[0].freq", "missing"},
    {R"({"voices": [{"wave": "sine", "freq": 440}]})", "voices[0].length", "missing"},
    {R"({"voices": [{"wave": "sine", "freq": "H4", "length": 1}]})", "voices[0].freq", "H4"},
    {R"({"voices": [{"wave": "sine", "freq": -5, "length": 1}]})", "voices[0].freq", "between"},
    {R"({"voices": [{"wave": "sine", "freq": 440, "length": "long"}]})", "voices[0].length", "number"},
    {R"({"voices": [{"wave": "sine", "freq": 440, "length": 1, "lowpas": 900}]})", "voices[0].lowpas", "unknown field"},
    {R"({"voices": [{"wave": "noise", "freq": 440, "length": 1}]})", "voices[0].freq", "noise"},
    {R"({"voices": [{"wave": "noise", "partials": [[1, 1]], "length": 1}]})", "voices[0].partials", "noise"},
    {R"({"voices": [{"wave": "sine", "freq": [], "length": 1}]})", "voices[0].freq", "point"},
    {R"({"voices": [{"wave": "sine", "freq": [[0, 440], [0.5]], "length": 1}]})", "voices[0].freq[1]",
     "[seconds, value]"},
    {R"({"voices": [{"wave": "sine", "freq": [[0.5, 440], [0.2, 880]], "length": 1}]})", "voices[0].freq[1][0]",
     "earlier"},
    {R"({"voices": [{"wave": "sine", "freq": [[0, 440], [0.2, "Z2"]], "length": 1}]})", "voices[0].freq[1][1]", "Z2"},
    {R"({"voices": [{"wave": "sine", "freq": 440, "length": 1, "envelope": {"attack": -1}}]})",
     "voices[0].envelope.attack", "between"},
    {R"({"voices": [{"wave": "sine", "freq": 440, "length": 1, "envelope": {"sustain": 1.5}}]})",
     "voices[0].envelope.sustain", "between"},
    {R"({"voices": [{"wave": "sine", "freq": 440, "length": 1, "envelope": {"hold": 1}}]})", "voices[0].envelope.hold",
     "unknown field"},
    {R"({"voices": [{"wave": "sine", "freq": 440, "length": 1, "lowpass": {"hz": 900, "poles": 9}}]})",
     "voices[0].lowpass.poles", "between"},
    {R"({"voices": [{"wave": "sine", "freq": 440, "length": 1, "highpass": {"poles": 2}}]})", "voices[0].highpass.hz",
     "missing"},
    {R"({"voices": [{"wave": "sine", "freq": 440, "length": 1, "tremolo": {"rate": 4}}]})", "voices[0].tremolo.depth",
     "missing"},
    {R"({"voices": [{"wave": "sine", "freq": 440, "length": 1, "vibrato": {"rate": 4, "depth": 1}}]})",
     "voices[0].vibrato.depth", "unknown field"},
    {R"({"voices": [{"wave": "sine", "freq": 440, "length": 1, "partials": [[0, 1]]}]})", "voices[0].partials[0][0]",
     "between"},
    {R"({"voices": [{"wave": "sine", "freq": 440, "length": 1, "repeat": {"count": 0, "every": 1}}]})",
     "voices[0].repeat.count", "between"},
    {R"({"voices": [{"wave": "sine", "freq": 440, "length": 1, "repeat": {"count": 2.5, "every": 1}}]})",
     "voices[0].repeat.count", "whole number"},
    {R"({"voices": [{"wave": "sine", "freq": 440, "length": 1}, {"use": "bell", "length": 1}]})", "voices[1].use",
     "bell"},
    {R"({"instruments": {"bell": {"wave": "sine", "gain": "loud"}}, "voices": [{"use": "bell", "length": 1}]})",
     "instruments.bell.gain", "number"},
    {R"({"instruments": {"bell": {"wave": "sine", "use": "gong"}}, "voices": [{"use": "bell", "length": 1}]})",
     "instruments.bell.use", "unknown field"},
    {R"({"instruments": [], "voices": [{"wave": "sine", "freq": 440, "length": 1}]})", "instruments", "object"},
    {R"({"tracks": [{"instrument": {"wave": "sine"}, "notes": "C5"}]})", "tracks[0]", "tempo"},
    {R"({"tempo": 120, "tracks": [{"instrument": {"wave": "sine"}, "notes": "C5 Q5 E5"}]})", "tracks[0].notes", "Q5"},
    {R"({"tempo": 120, "tracks": [{"instrument": {"wave": "sine"}, "notes": "  | "}]})", "tracks[0].notes", "no steps"},
    {R"({"tempo": 120, "tracks": [{"instrument": {"wave": "sine"}, "notes": 60}]})", "tracks[0].notes", "string"},
    {R"({"tempo": 120, "tracks": [{"instrument": "piano", "notes": "C5"}]})", "tracks[0].instrument", "piano"},
    {R"({"tempo": 120, "tracks": [{"instrument": {"wave": "sine"}, "notes": "x"}]})", "tracks[0].notes", "'x'"},
    {R"({"tempo": 120, "tracks": [{"instrument": {"wave": "noise"}, "notes": "x C5"}]})", "tracks[0].notes", "noise"},
    {R"({"tempo": 120, "tracks": [{"instrument": {"wave": "sine", "lenght": 1}, "notes": "C5"}]})",
     "tracks[0].instrument.lenght", "unknown field"},
    {R"({"tempo": 120, "tracks": [{"instrument": {"wave": "sine"}, "notes": "C5", "gate": 2}]})", "tracks[0].gate",
     "between"},
    {R"({"tempo": 120, "tracks": [{"instrument": {"wave": "sine"}, "notes": "C5", "repeat": 0}]})", "tracks[0].repeat",
     "between"},
    {R"({"tempo": 0, "tracks": [{"instrument": {"wave": "sine"}, "notes": "C5"}]})", "tempo", "between"},
};

TEST(RecipeErrors, NameTheSourceAndTheField) {
  for (const Broken& broken : kBroken) {
    try {
      // Each row has to be well-formed JSON. A syntax error would throw the JSON library's own
      // exception, which is not a std::runtime_error, so it would escape the catch below and end
      // the test.
      parseRecipe(nlohmann::json::parse(broken.recipe), "sounds/Broken.json");
      // Reached when the parser took a recipe it should refuse. It records the failure and goes on
      // to the next row.
      ADD_FAILURE() << "accepted " << broken.recipe;
    } catch (const std::runtime_error& e) {
      std::string message = e.what();
      // The closing colon pins the end of the path: a message about voices[0].freq[1] does not
      // pass for a row that expects voices[0].freq.
      std::string expectedStart = std::string("sounds/Broken.json: ") + broken.field + ": ";
      // Searching backwards from position 0 can match at the very start and nowhere else, so this
      // tests for a prefix.
      EXPECT_EQ(message.rfind(expectedStart, 0), 0u) << broken.recipe << "\n  said: " << message;
      EXPECT_NE(message.find(broken.problem), std::string::npos) << broken.recipe << "\n  said: " << message;
    }
  }
}

// Runs loadRecipe on real files in a temporary folder, to check that its messages begin with the
// path of the file at fault.
class RecipeFileErrors : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of this run's own: another run of the suite may be going at once.
    std::string pattern = (std::filesystem::temp_directory_path() / "spotless_recipe_errors_XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so it needs the string's own buffer and the
    // name is read back from pattern. If it fails, GoogleTest skips the test body, and dir_ stays
    // empty.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path write(const char* name, const char* text) {
    std::filesystem::path file = dir_ / name;
    // The stream is a temporary that closes at the end of this statement, so the text is in the
    // file before the path is returned to be loaded.
    std::ofstream(file) << text;
    return file;
  }

  // Gives back the message as text, with a stand-out phrase when the file loads, so that a test
  // can compare strings in either case. Exceptions that are not std::runtime_error pass through
  // and fail the test, which is how a raw error from the JSON library would show up.
  static std::string errorLoading(const std::filesystem::path& file) {
    try {
      loadRecipe(file);
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "(no error)";
  }

  std::filesystem::path dir_;
};

TEST_F(RecipeFileErrors, MissingFileIsNamed) {
  std::filesystem::path file = dir_ / "Nowhere.json";
  // The part in brackets is the system's own text for a missing file, so the message also tells
  // this case from, say, a file that may not be read.
  EXPECT_EQ(errorLoading(file), file.string() + ": cannot be opened (No such file or directory)");
}

TEST_F(RecipeFileErrors, ADirectoryOrANumberNoDoubleHoldsIsNamedNotThrownRaw) {
  std::filesystem::path folder = dir_ / "Folder.json";
  std::filesystem::create_directory(folder);
  // On Linux, opening a directory for reading can succeed and fail just at the first read, so a
  // check on opening alone would not give this message.
  EXPECT_EQ(errorLoading(folder), folder.string() + ": is a directory, not a file");
  // The largest double is about 1.8e308. The text is correct JSON grammar, but the JSON library
  // refuses the number with a different exception from the one for bad syntax; both have to come
  // out as a message that names the file.
  std::filesystem::path huge = write("Huge.json", R"({"voices": [], "duration": 1e400})");
  std::string error = errorLoading(huge);
  EXPECT_NE(error.find(huge.string() + ": is not valid JSON"), std::string::npos) << error;
  EXPECT_NE(error.find("1e400"), std::string::npos) << error;
}

// Instruments are copied as they are checked, and a copy recurses through
// every level: a recipe nested this deep overflowed the stack at start-up.
TEST_F(RecipeFileErrors, ARecipeNestedPastTheBoundIsRefusedByFile) {
  // The brackets form a valid array 200000 levels deep, a thousand times the bound of 200, placed
  // inside an instrument because instruments are what gets copied.
  constexpr int kDepth = 200000;
  std::string deep = std::string(kDepth, '[') + std::string(kDepth, ']');
  std::string text = R"({"instruments": {"pad": {"wave": "sine", "about": )" + deep +
                     R"(}}, "voices": [{"use": "pad", "freq": 440, "length": 1}]})";
  std::filesystem::path file = write("Pad.json", text.c_str());
  // The whole message is compared: it names the file and the bound but no field, unlike the errors
  // for a single bad value.
  EXPECT_EQ(errorLoading(file), file.string() + ": nests deeper than 200 levels");
}

TEST_F(RecipeFileErrors, BrokenJsonIsNamedByFile) {
  // The array and the object are never closed, so the text ends too early.
  std::filesystem::path file = write("Chime.json", R"({"voices": [)");
  std::string message = errorLoading(file);
  // What follows the prefix is left unchecked, so the detail about the syntax error can be worded
  // freely.
  EXPECT_EQ(message.rfind(file.string() + ": is not valid JSON", 0), 0u) << message;
}

TEST_F(RecipeFileErrors, BadFieldIsNamedWithItsFile) {
  // Valid JSON with a length out of range, so this error comes from checking the fields and not
  // from reading the text.
  std::filesystem::path file = write("Chime.json", R"({"voices": [{"wave": "sine", "freq": 440, "length": -1}]})");
  std::string message = errorLoading(file);
  // Same form as in the table test above, but with the real path as the source in place of a name
  // handed to parseRecipe.
  EXPECT_EQ(message.rfind(file.string() + ": voices[0].length: ", 0), 0u) << message;
}

TEST_F(RecipeFileErrors, GoodFileLoads) {
  std::filesystem::path file = write("Chime.json", R"({"voices": [{"wave": "sine", "freq": "A4", "length": 0.5}]})");
  Recipe recipe = loadRecipe(file);
  // Must hold before voices[0] is read below.
  ASSERT_EQ(recipe.voices.size(), 1u);
  // The note name A4 has been turned into its frequency, 440 Hz, by the time the recipe is loaded.
  EXPECT_DOUBLE_EQ(recipe.voices[0].frequency.at(0), 440.0);
}

}  // namespace
}  // namespace eng::audio
