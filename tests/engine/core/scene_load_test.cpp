// Scene files and scene loads: what a file builds, when a load takes effect,
// who survives it, and how a broken file is refused.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/scene_file.hpp"
#include "engine/platform/headless/headless_platform.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/sprite.hpp"
#include "engine/ui/button.hpp"
#include "tests/engine/core/core_fixture.hpp"

namespace core_test {
namespace {

namespace fs = std::filesystem;

// Runs a world against JSON files written to a temporary folder, then compares the journal its
// Probes keep, the logged errors and the objects that exist. A test writes the files it needs
// before it loads, since the world reads them from that folder. Loads come in two kinds:
// `loadSceneNow` acts at once and returns whether it worked, while `loadScene` leaves a request
// that a later frame carries out or refuses. The journal and the error list are shared by the
// whole test, so a test empties the journal with `take()` just before the frames it wants to
// judge.
class Scenes : public CoreTest {
 protected:
  Scenes() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test processes running side by side apart, and the suite and test names
    // keep tests of one process apart. Both names go through `caseName` because those of a
    // parameterized test contain slashes, which a path would read as subfolders.
    folder_ = fs::temp_directory_path() / ("spotless-scenes-" + std::to_string(getpid()) + "-" +
                                           caseName(test->test_suite_name()) + "-" + caseName(test->name()));
    // A process id can come round again, so a folder left by a run that died may already stand
    // here, and `create_directories` would keep its old files.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    world.setSceneSource(eng::assets::sceneFolder(folder_));
    // The order matters: a load by number counts from 0 in this list, so "second" is 1. The list
    // binds `loadScene`; tests below pass unlisted names such as "deep" and "full" to
    // `loadSceneNow`.
    world.scenes().set({"first", "second", "broken"});
    // The two default scenes differ only in the object's name, so a journal line tells which scene
    // it came from. A test that needs another "second" writes over this one before loading it.
    write("first", R"({"objects": [ {"name": "Old", "components": [{"type": "Probe"}]} ]})");
    write("second", R"({"objects": [ {"name": "New", "components": [{"type": "Probe"}]} ]})");
  }
  ~Scenes() override { fs::remove_all(folder_); }

  // A scene file, or a part file when `scene` is a path such as "parts/frame".
  void write(const std::string& scene, const std::string& text) {
    // A slash in `scene` becomes a subfolder, which an output stream does not create by itself,
    // hence the `create_directories` for the parent.
    fs::path file = folder_ / (scene + ".json");
    fs::create_directories(file.parent_path());
    // The unnamed stream is closed at the end of this statement, so the whole text is on disk
    // before a load reads it. A file of the same name is replaced.
    std::ofstream(file) << text;
  }

  fs::path folder_;
};

// The request is made from inside an update, the moment at which a load that acted at once would
// pull the running object away from under its own call.
TEST_F(Scenes, ALoadTakesEffectAtTheEndOfTheFrame) {
  ASSERT_TRUE(world.loadSceneNow("first"));
  frames(1);
  Probe* old = world.find("Old")->get<Probe>();
  // Starts true, so that the check for false also proves that the action ran.
  bool newSeenDuringTheFrame = true;
  old->whenUpdated = [&](Probe& self) {
    self.world().loadScene("second");
    newSeenDuringTheFrame = self.world().find("New") != nullptr;
    note("load asked");
  };
  // Drops the lines of the first load and first frame; what follows is the journal of the one
  // frame that asks for the load.
  take();
  frames(1);
  EXPECT_FALSE(newSeenDuringTheFrame);
  // The old scene is disabled and destroyed before anything of the new one wakes. `New.start` is
  // absent here because a start waits for the next frame, checked below.
  EXPECT_EQ(take(), (Lines{"Old.update", "load asked", "Old.onDisable", "Old.onDestroy", "New.awake", "New.onEnable"}));
  EXPECT_EQ(world.sceneName(), "second");
  EXPECT_EQ(world.find("Old"), nullptr);
  ASSERT_NE(world.find("New"), nullptr);
  frames(1);
  EXPECT_EQ(take(), (Lines{"New.start", "New.update"}));
}

// A backend still fetching the next scene's art holds the load back, the
// scene before it playing on, and lets it through once the art has come.
TEST_F(Scenes, ALoadWaitsUntilThePlatformHasTheScenesArt) {
  struct Fetching : eng::HeadlessPlatform {
    // Records every question as well as answering it, so the test can count how often the world
    // asks.
    bool sceneReady(const std::string& name) override {
      asked.push_back(name);
      return arrived;
    }
    bool arrived = false;
    std::vector<std::string> asked;
  } platform;
  world.setPlatform(&platform);
  // The platform is a local while the world belongs to the fixture and outlives it. The guard is
  // declared after the platform and so is destroyed before it, which clears the world's pointer in
  // time even when an ASSERT leaves the test early.
  struct Restore {
    eng::World& world;
    ~Restore() { world.setPlatform(nullptr); }
  } restore{world};
  // This succeeds while `arrived` is false, and "first" is not among the names asked for below: an
  // immediate load does not wait for art.
  ASSERT_TRUE(world.loadSceneNow("first"));
  world.loadScene("second");
  frames(3);
  EXPECT_EQ(world.sceneName(), "first");
  ASSERT_NE(world.find("Old"), nullptr);
  EXPECT_GE(world.find("Old")->get<Probe>()->updates, 3) << "the scene before plays on";
  // One question for each of the three frames, all for the waiting scene.
  EXPECT_EQ(platform.asked, (std::vector<std::string>{"second", "second", "second"}));
  platform.arrived = true;
  frames(1);
  EXPECT_EQ(world.sceneName(), "second");
  ASSERT_NE(world.find("New"), nullptr);
  frames(1);
  // Three refusals and the one yes make four; the last frame, run after the load, adds none.
  EXPECT_EQ(platform.asked.size(), 4u) << "asked no more once loaded";
}

TEST_F(Scenes, ALoadByBuildIndexUsesTheSceneList) {
  // The list is first, second, broken, counted from 0.
  world.loadScene(1);
  frames(1);
  EXPECT_EQ(world.sceneName(), "second");
}

TEST_F(Scenes, ALoadOfASceneOutsideTheListIsRefusedWithAnError) {
  ASSERT_TRUE(world.loadSceneNow("first"));
  world.loadScene("nowhere");
  world.loadScene(7);
  // Both requests are refused, and a frame still has to run: a request wrongly accepted would only
  // show at its end.
  frames(1);
  EXPECT_EQ(world.sceneName(), "first");
  // One error for each request, in the order of the calls, each naming what was asked for. The
  // list has three scenes, so 7 is past its end.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("nowhere"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find('7'), std::string::npos) << errors[1];
}

TEST_F(Scenes, ObjectsKeptOnLoadSurviveWithTheirChildrenAndStayEnabled) {
  ASSERT_TRUE(world.loadSceneNow("first"));
  eng::Object& keeper = world.create("Keeper");
  eng::Object& child = world.create("KeeperChild", &keeper);
  child.add<Probe>();
  child.keepOnLoad();  // keeps its root, and so itself
  frames(1);
  take();
  world.loadScene("second");
  frames(1);
  // Comparing addresses shows that these are the same objects, not copies made again under the
  // same names.
  EXPECT_EQ(world.find("Keeper"), &keeper);
  EXPECT_EQ(world.find("KeeperChild"), &child);
  Lines lines = take();
  // Being kept means no interruption at all: the child is not even switched off and on across the
  // load. The count for Old on the next line proves that the load did happen.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "KeeperChild.onDisable"), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Old.onDestroy"), 1);
}

// A process loads the same level again and again; the world's tables by id
// must stay the size of one scene, or each load copies a longer table than
// the last. Ids are still never given twice: an id of a freed object or
// component finds nothing, and what is kept across loads is still found.
TEST_F(Scenes, AThousandLoadsKeepTheTablesByIdTheSizeOfOneScene) {
  world.scenes().set({"room"});
  // A source answers a name with a function that builds the scene into the world. Building in code
  // spares the test over a thousand file reads.
  world.setSceneSource([](eng::World&, const std::string&) -> eng::World::SceneBuild {
    return [](eng::World& w) {
      for (int i = 0; i < 40; ++i) {
        eng::Object& o = w.create("Spot" + std::to_string(i));
        o.add<eng::Sprite>();
        o.add<eng::BoxCollider>();
      }
    };
  });
  eng::Object& music = world.create("Music");
  music.keepOnLoad();
  eng::Sprite* kept = music.add<eng::Sprite>();
  ASSERT_TRUE(world.loadSceneNow("room"));
  // Ids from the first load, whose objects are freed by the next one. They serve below as ids that
  // must find nothing.
  const uint32_t firstSpot = world.find("Spot0")->id();
  const uint32_t firstCollider = world.find("Spot0")->get<eng::BoxCollider>()->id();
  // Each load replaces the 40 spots and their 80 components, while Music stays. That opens a wide
  // gap between the ids of what is kept and the ids in use.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(world.loadSceneNow("room"));
  // A component added in play to what is kept, after the table moved on.
  eng::Sprite* addedInPlay = music.add<eng::Sprite>();
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(world.loadSceneNow("room"));
  // The measure is taken after 20 reloads, when the tables have had time to settle, and with both
  // kept sprites already in them.
  const size_t afterTwenty = world.idTableBytes();
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(world.loadSceneNow("room"));

  EXPECT_EQ(world.idTableBytes(), afterTwenty) << "the tables grow with every load";
  EXPECT_EQ(world.byId(firstSpot), nullptr);
  EXPECT_EQ(world.componentById(firstCollider), nullptr);
  EXPECT_EQ(world.byId(music.id()), &music);
  EXPECT_EQ(world.componentById(kept->id()), kept);
  EXPECT_EQ(world.componentById(addedInPlay->id()), addedInPlay);
  eng::Object* spot = world.find("Spot7");
  ASSERT_NE(spot, nullptr);
  EXPECT_EQ(world.byId(spot->id()), spot);
  // Spot7 comes from the last of 1020 reloads, each of which used up at least 40 ids, so its id is
  // at least 40,800 past the first. The check asks for more than 40,000.
  EXPECT_GT(spot->id(), firstSpot + 1000 * 40) << "ids are never given again";
  // Read before the destroy, since the component is gone once the frame has ended and its pointer
  // must not be used then.
  const uint32_t addedId = addedInPlay->id();
  addedInPlay->destroy();
  frames(1);
  EXPECT_EQ(world.componentById(addedId), nullptr);
}

TEST_F(Scenes, AButtonArgumentMayBeANumberATruthOrAText) {
  write("second", R"({"objects": [
    {"name": "A", "components": [{"type": "Button", "operation": "Go", "arg": 3}]},
    {"name": "B", "components": [{"type": "Button", "operation": "Go", "arg": false}]},
    {"name": "C", "components": [{"type": "Button", "operation": "Go", "arg": "cash"}]} ]})");
  ASSERT_TRUE(world.loadSceneNow("second"));
  // The kind of the JSON value carries over: 3 compares equal to a number argument, false to a
  // truth and "cash" to a text.
  EXPECT_EQ(world.find("A")->get<eng::Button>()->arg, eng::Arg(3));
  EXPECT_EQ(world.find("B")->get<eng::Button>()->arg, eng::Arg(false));
  EXPECT_EQ(world.find("C")->get<eng::Button>()->arg, eng::Arg(std::string("cash")));
}

// One file that uses most of the format: nesting, an inactive object, a disabled component, and
// references by path, by bare name and by null. Next refers to objects described before it and to
// itself.
TEST_F(Scenes, AFileBuildsWhatItDescribes) {
  write("second", R"({"objects": [
    {"name": "Room", "tag": "Level", "position": [1, 2], "rotation": 90, "scale": [2, 2],
     "children": [
       {"name": "Bed", "position": [1, 0, 3], "active": false,
        "components": [ {"type": "Sprite", "resource": "Scene1/Bed", "order": 4, "color": [1, 1, 1, 0.5]},
                        {"type": "BoxCollider", "size": [3, 1], "enabled": false} ]} ]},
    {"name": "Next",
     "components": [ {"type": "BoxCollider"},
                     {"type": "Button", "target": "Room/Bed", "component": "Sprite", "operation": "Show", "arg": 2},
                     {"type": "Probe", "buddy": "Room", "crowd": ["Bed", null, "Next"], "speed": 2} ]}
  ]})");
  ASSERT_TRUE(world.loadSceneNow("second"));
  eng::Object* room = world.find("Room");
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->tag(), "Level");
  EXPECT_EQ(room->rotation(), 90);
  // Bed is inactive, so `find` passes it over, as the check further down shows; `findAny` also
  // sees inactive objects.
  eng::Object* bed = world.findAny("Bed");
  ASSERT_NE(bed, nullptr);
  EXPECT_EQ(bed->parent(), room);
  EXPECT_FALSE(bed->activeSelf());
  EXPECT_EQ(world.find("Bed"), nullptr);
  // The parent applies scale, then rotation, then position. Bed's local (1, 0) is doubled to (2,
  // 0), turned by 90 degrees to (0, 2) and moved by (1, 2) to (1, 4). Its z of 3 is unchanged, as
  // Room gives none. The comparison allows a small error because the turn goes through floating
  // point.
  eng::Vec3 at = bed->position();
  EXPECT_NEAR(at.x, 1, 1e-5);
  EXPECT_NEAR(at.y, 4, 1e-5);
  EXPECT_NEAR(at.z, 3, 1e-5);
  auto* sprite = bed->get<eng::Sprite>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->resource, "Scene1/Bed");
  EXPECT_EQ(sprite->order, 4);
  EXPECT_EQ(sprite->alpha(), 0.5f);
  auto* collider = bed->get<eng::BoxCollider>();
  EXPECT_FALSE(collider->enabled());
  EXPECT_EQ(collider->size, (eng::Vec2{3, 1}));
  auto* button = world.find("Next")->get<eng::Button>();
  // A reference resolves to an inactive object too, here by its path from the root; `crowd` below
  // reaches the same object by its bare name.
  EXPECT_EQ(button->target.get(), bed);
  EXPECT_EQ(button->operation, "Show");
  EXPECT_EQ(button->arg, eng::Arg(2));
  auto* probe = world.find("Next")->get<Probe>();
  EXPECT_EQ(probe->buddy.get(), room);
  ASSERT_EQ(probe->crowd.size(), 3u);
  EXPECT_EQ(probe->crowd[0].get(), bed);
  // A null in the list keeps its place as an empty reference, so the entries after it do not move
  // up.
  EXPECT_EQ(probe->crowd[1].get(), nullptr);
  EXPECT_EQ(probe->crowd[2].get(), world.find("Next"));
  EXPECT_EQ(probe->speed, 2.0f);
}

// One broken scene and the words its first error must contain. The two last members have defaults,
// so most cases leave them out. With a null `text` nothing is written, and `directories` may then
// put a folder where the file would be.
struct BrokenCase {
  const char* name;
  const char* text;                                             // nullptr: no file at all
  std::vector<std::string> mentions;                            // besides the file's name
  std::vector<std::pair<std::string, std::string>> parts = {};  // part files: name ("parts/x") and text
  std::vector<std::string> directories = {};                    // directories standing where files are looked for
};

// Parts "parts/d0" ... "parts/d<n>", each including the next.
std::vector<std::pair<std::string, std::string>> partsNestedDeep(int n) {
  // Makes n + 1 parts, the last with an empty list, which ends the chain. For n = 9 the scene's
  // include of d0 is the first level, d7 the eighth and d8 the ninth, so the refusal for more than
  // 8 names the step from d7 to d8.
  std::vector<std::pair<std::string, std::string>> parts;
  for (int i = 0; i <= n; ++i)
    parts.push_back(
        {"parts/d" + std::to_string(i),
         i == n ? R"({"objects": []})" : R"({"objects": [ {"include": "parts/d)" + std::to_string(i + 1) + R"("} ]})"});
  return parts;
}

// Parts "parts/f0" ... "parts/f<depth>": each holds `fanOut` objects of its
// own, and each of those includes the next part, so that every path is
// unique; the last holds `fanOut` plain objects, or none when `emptyLeaves`.
// A scene including f0 expands to about fanOut^(depth + 1) objects.
std::vector<std::pair<std::string, std::string>> partsFanningOut(int fanOut, int depth, bool emptyLeaves = false) {
  std::vector<std::pair<std::string, std::string>> parts;
  for (int d = 0; d <= depth; ++d) {
    std::string objects;
    for (int i = 0; i < fanOut; ++i) {
      // With empty leaves the parts hold nothing but includes and the scene expands to no objects
      // at all. The bound on objects then cannot stop it, and only the amount of text read grows.
      if (d == depth && emptyLeaves) break;
      std::string name = "N" + std::to_string(i);
      if (!objects.empty()) objects += ", ";
      // Three shapes: a plain object in the last part, a bare include when the leaves are empty,
      // and otherwise an object with the include among its children. The bare includes may repeat
      // in one list because they bring in no names that could clash.
      objects += d == depth    ? R"({"name": ")" + name + R"("})"
                 : emptyLeaves ? R"({"include": "parts/f)" + std::to_string(d + 1) + R"("})"
                               : R"({"name": ")" + name + R"(", "children": [{"include": "parts/f)" +
                                     std::to_string(d + 1) + R"("}]})";
    }
    parts.push_back({"parts/f" + std::to_string(d), R"({"objects": [)" + objects + "]}"});
  }
  return parts;
}

// A scene of `count` objects "O0" ..., each with `sprites` sprites.
std::string manyObjects(int count, int sprites) {
  // The list of components is the same for every object, so it is built once. With `sprites` at 0
  // it stays empty and the objects get an empty list.
  std::string components;
  for (int i = 0; i < sprites; ++i) components += std::string(i ? ", " : "") + R"({"type": "Sprite"})";
  std::string objects;
  for (int i = 0; i < count; ++i)
    objects +=
        std::string(i ? ", " : "") + R"({"name": "O)" + std::to_string(i) + R"(", "components": [)" + components + "]}";
  return R"({"objects": [)" + objects + "]}";
}
// One more than the bound of 1000: names count from 0, so the object refused is O1000. This string
// and those below must stand before `kBrokenCases`, which keeps pointers into them and is
// initialized after them.
const std::string kObjectsPastTheBound = manyObjects(eng::assets::kMaxSceneObjects + 1, 0);
// 2000 / 4 + 1 gives 501 objects of four sprites. O0 to O499 use up the 2000 components and O500
// goes over, while the number of objects stays well under its own bound.
const std::string kComponentsPastTheBound = manyObjects(eng::assets::kMaxSceneComponents / 4 + 1, 4);

// Sets just a position and a sprite's order on Hit1. An override may only replace what the part
// sets, so the cases below can be refused for touching its rotation or colour.
const std::pair<std::string, std::string> kFramePart{
    "parts/frame",
    R"({"objects": [ {"name": "Hit1", "position": [1, 0], "components": [{"type": "Sprite", "order": 3}]} ]})"};
// `unit` `n` times over, in a few doublings: the deep scenes below are built
// when the test program starts, for every test in it.
std::string repeated(std::string_view unit, int n) {
  std::string text;
  if (n <= 0) return text;
  // The final length is known beforehand, and the last append is cut to fit it. For a unit of 3
  // characters and n = 5 the text grows 3, 6, 12, 15. Each length is a multiple of the unit, so
  // even the cut copy ends on a whole one.
  const size_t size = unit.size() * size_t(n);
  text.reserve(size);
  text = unit;
  while (text.size() < size) text.append(text, 0, std::min(text.size(), size - text.size()));
  return text;
}
// Objects "Bed" > "Deep" > "Deep" ... > "Bottom", `n` levels in all.
std::string childrenNestedDeep(int n) {
  // For n = 3 this gives Bed, one Deep and Bottom: n - 2 units in the middle, then n - 1 closings
  // and the outer one. For n = 1 there is Bed alone, and for n = 2 the middle is empty.
  std::string text = R"({"objects": [ {"name": "Bed")";
  if (n > 1) text += repeated(R"(, "children": [ {"name": "Deep")", n - 2) + R"(, "children": [ {"name": "Bottom")";
  return text + repeated("} ]", n - 1) + "} ]}";
}
// Deep past the nesting bound, and still within the bound on a scene's text.
const std::string kChildren20000Deep = childrenNestedDeep(20000);
// A level costs 34 characters, so 20,000 levels take about 680,000 and fit within 1,048,576 bytes,
// while 100,000 take 3.4 million. The first text is therefore refused for its nesting, this one
// for its size.
const std::string kChildren100000Deep = childrenNestedDeep(100000);
// One level past the limit on objects. Each level adds an object and a list to the JSON, so 33
// levels nest fewer than 70 deep, and the limit of 200 on the text does not hide the one meant
// here.
const std::string kChildren33Deep = childrenNestedDeep(33);
// About 200,000 characters, well within the bound on text, so what gets refused is the nesting of
// the value.
const std::string kOverride100000Deep =
    R"({"objects": [ {"name": "Bed"}, {"include": "parts/frame", "overrides": {"Hit1": {"position": )" +
    std::string(100000, '[') + std::string(100000, ']') + "}}} ]}";

// GoogleTest finds this by the type of its argument and prints the case's name in place of the raw
// bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

// Where a scene has objects, one is called Bed, which the test looks for afterwards. Limits are
// met in the order of the file, depth first: in the fourfold parts, counting Bed as 1, object 1001
// is the last one of an f5, hence the part named. A part's text counts again each time it is
// included, which is how sixteenfold parts of about 400 bytes pass a megabyte.
const BrokenCase kBrokenCases[] = {
    {"bad JSON", R"({"objects": [ {"name": "Bed", )", {"JSON"}},
    {"not a scene", R"([1, 2, 3])", {"objects"}},
    {"unknown component type",
     R"({"objects": [ {"name": "Bed", "components": [{"type": "Bedspread"}]} ]})",
     {"Bed", "Bedspread"}},
    {"unknown field",
     R"({"objects": [ {"name": "Bed", "components": [{"type": "Sprite", "colour": [1, 1, 1]}]} ]})",
     {"Bed", "Sprite", "colour"}},
    {"wrong field type",
     R"({"objects": [ {"name": "Bed", "components": [{"type": "Sprite", "order": "high"}]} ]})",
     {"Bed", "order", "integer"}},
    {"wrong enabled type",
     R"({"objects": [ {"name": "Bed", "components": [{"type": "BoxCollider", "enabled": "yes"}]} ]})",
     {"Bed", "enabled"}},
    {"reference to a missing object",
     R"({"objects": [ {"name": "Bed", "components": [{"type": "Button", "target": "Ghost"}]} ]})",
     {"Bed", "target", "Ghost"}},
    {"a missing object in a list of references",
     R"({"objects": [ {"name": "Bed", "components": [{"type": "Probe", "crowd": ["Bed", "Ghost"]}]} ]})",
     {"Bed", "\"crowd\"[1]", "Ghost"}},
    {"a list of references that is not a list",
     R"({"objects": [ {"name": "Bed", "components": [{"type": "Probe", "crowd": "Bed"}]} ]})",
     {"Bed", "crowd"}},
    {"wrong object field type",
     R"({"objects": [ {"name": "Bed", "position": "by the window"} ]})",
     {"Bed", "position"}},
    {"unknown object field", R"({"objects": [ {"name": "Bed", "colour": "blue"} ]})", {"Bed", "colour"}},
    {"a nested object's fault names its path",
     R"({"objects": [ {"name": "Room", "children": [ {"name": "Bed", "rotation": [90]} ]} ]})",
     {"Room/Bed", "rotation"}},
    {"a position no float holds",
     R"({"objects": [ {"name": "Bed", "position": [1e39, 0]} ]})",
     {"Bed", "position", "out of range", "1e+06"}},
    {"a collider far outside the world",
     R"({"objects": [ {"name": "Bed", "components": [{"type": "BoxCollider", "offset": [0, -2e6]}]} ]})",
     {"Bed", "BoxCollider", "offset", "out of range"}},
    {"an integer no int holds",
     R"({"objects": [ {"name": "Bed", "components": [{"type": "Sprite", "order": 4294967297}]} ]})",
     {"Bed", "order", "out of range"}},
    {"a button argument no int holds",
     R"({"objects": [ {"name": "Bed", "components": [{"type": "Button", "arg": -3000000000}]} ]})",
     {"Bed", "arg", "out of range"}},
    {"a billion particles",
     R"({"objects": [ {"name": "Bed", "components": [{"type": "ParticleEffect", "count": 1000000000}]} ]})",
     {"Bed", "ParticleEffect", "count", "from 0 to 500"}},
    {"a particle that lives no time",
     R"({"objects": [ {"name": "Bed", "components": [{"type": "ParticleEffect", "lifetime": 1e-30}]} ]})",
     {"Bed", "lifetime", "from 0.05 to 60"}},
    {"children nested 20,000 deep", kChildren20000Deep.c_str(), {"nests deeper than 200 levels"}},
    {"children nested 100,000 deep, in more text than a scene may have",
     kChildren100000Deep.c_str(),
     {"more than 1048576 bytes"}},
    {"an override value nested 100,000 deep",
     kOverride100000Deep.c_str(),
     {"nests deeper than 200 levels"},
     {kFramePart}},
    {"children nested one level too deep", kChildren33Deep.c_str(), {"deeper than 32"}},
    {"a sprite whose art climbs out of the assets folder",
     R"({"objects": [ {"name": "Bed", "components": [{"type": "Sprite", "resource": "Scene1/../../../secret"}]} ]})",
     {"Bed", "resource", "\"..\""}},
    {"a sprite whose art is an absolute path",
     R"({"objects": [ {"name": "Bed", "components": [{"type": "Sprite", "resource": "/etc/passwd"}]} ]})",
     {"Bed", "resource", "absolute"}},
    {"no file", nullptr, {"cannot be opened"}},
    {"a directory where the file should be", nullptr, {"is a directory"}, {}, {"broken.json"}},
    {"a missing part",
     R"({"objects": [ {"name": "Bed"}, {"include": "parts/nowhere"} ]})",
     {"objects[1]", "part \"parts/nowhere\" (parts/nowhere.json)", "cannot be opened"}},
    {"a part that is a directory",
     R"({"objects": [ {"name": "Bed"}, {"include": "parts/folder"} ]})",
     {"objects[1]", "parts/folder.json", "is a directory"},
     {},
     {"parts/folder.json"}},
    {"a part path that climbs out of the scenes folder",
     R"({"objects": [ {"name": "Bed"}, {"include": "parts/../../first"} ]})",
     {"parts/../../first", "\"..\""}},
    {"an absolute part path",
     R"({"objects": [ {"name": "Bed"}, {"include": "/tmp/first"} ]})",
     {"/tmp/first", "absolute"}},
    {"a cycle of parts",
     R"({"objects": [ {"name": "Bed"}, {"include": "parts/a"} ]})",
     {"broken -> parts/a -> parts/b -> parts/a"},
     {{"parts/a", R"({"objects": [ {"include": "parts/b"} ]})"},
      {"parts/b", R"({"objects": [ {"include": "parts/a"} ]})"}}},
    {"a part that includes the scene itself",
     R"({"objects": [ {"name": "Bed"}, {"include": "parts/a"} ]})",
     {"broken -> parts/a -> broken"},
     {{"parts/a", R"({"objects": [ {"include": "broken"} ]})"}}},
    {"parts nested too deep",
     R"({"objects": [ {"name": "Bed"}, {"include": "parts/d0"} ]})",
     {"deeper than 8", "parts/d7 -> parts/d8"},
     partsNestedDeep(9)},
    {"parts that include parts four times over, six deep",
     R"({"objects": [ {"name": "Bed"}, {"include": "parts/f0"} ]})",
     {"in parts/f5.json", "more than 1000 objects"},
     partsFanningOut(4, 6)},
    {"parts that include parts sixteen times over, to nothing but text",
     R"({"objects": [ {"name": "Bed"}, {"include": "parts/f0"} ]})",
     {"in parts/f2.json: objects[3]: part \"parts/f3\"", "more than 1048576 bytes"},
     partsFanningOut(16, 4, true)},
    {"more objects than a scene may have",
     kObjectsPastTheBound.c_str(),
     {"object \"O1000\"", "more than 1000 objects"}},
    {"more components than a scene may have",
     kComponentsPastTheBound.c_str(),
     {"object \"O500\"", "more than 2000 components"}},
    {"a fault inside a part names the part, the object and the field",
     R"({"objects": [ {"name": "Bed"}, {"include": "parts/frame"} ]})",
     {"in parts/frame.json: object \"Hit1\"", "order", "integer"},
     {{"parts/frame", R"({"objects": [ {"name": "Hit1", "components": [{"type": "Sprite", "order": "high"}]} ]})"}}},
    {"an override of an object the part does not have",
     R"({"objects": [ {"name": "Bed"}, {"include": "parts/frame", "overrides": {"Hit2": {"position": [0, 0]}}} ]})",
     {"objects[1]", "parts/frame", "override \"Hit2\"", "no object"},
     {kFramePart}},
    {"an override of an object field the part does not set",
     R"({"objects": [ {"name": "Bed"}, {"include": "parts/frame", "overrides": {"Hit1": {"rotation": 90}}} ]})",
     {"override \"Hit1\"", "\"rotation\""},
     {kFramePart}},
    {"an override of a component field the part does not set",
     R"({"objects": [ {"name": "Bed"}, {"include": "parts/frame", "overrides": {"Hit1": {"Sprite": {"colour": [1, 1, 1]}}}} ]})",
     {"override \"Hit1\"", "\"Sprite\"", "\"colour\""},
     {kFramePart}},
    {"an override value of the wrong kind is checked like the part's own",
     R"({"objects": [ {"name": "Bed"}, {"include": "parts/frame", "overrides": {"Hit1": {"position": "left"}}} ]})",
     {"parts/frame", "\"Hit1\"", "position"},
     {kFramePart}},
    {"a misspelt include field",
     R"({"objects": [ {"name": "Bed"}, {"include": "parts/frame", "overides": {}} ]})",
     {"objects[1]", "overides"},
     {kFramePart}},
    {"a part included twice in one list",
     R"({"objects": [ {"name": "Bed"}, {"include": "parts/frame"}, {"include": "parts/frame"} ]})",
     {"\"Hit1\"", "same path"},
     {kFramePart}},
};

class BrokenScene : public Scenes, public ::testing::WithParamInterface<BrokenCase> {};

// A refused load must be all or nothing: an error that leads to the fault, the running scene
// untouched and no object of the broken one left behind.
TEST_P(BrokenScene, IsRefusedWithAnErrorAndTheCurrentSceneRunsOn) {
  const BrokenCase& c = GetParam();
  if (c.text) write("broken", c.text);
  // A case may ask for a directory called broken.json itself, so this works with the raw folder
  // and not with `write`, which would add the ending.
  for (const std::string& d : c.directories) fs::create_directories(folder_ / d);
  for (const auto& [name, text] : c.parts) write(name, text);
  ASSERT_TRUE(world.loadSceneNow("first"));
  frames(1);
  world.loadScene("broken");
  frames(1);

  ASSERT_FALSE(errors.empty());
  // Only the first error has to carry the words; a case may log more after it.
  const std::string& error = errors.front();
  EXPECT_NE(error.find("broken.json"), std::string::npos) << error;
  for (auto& word : c.mentions) EXPECT_NE(error.find(word), std::string::npos) << "no \"" << word << "\" in: " << error;

  EXPECT_EQ(world.sceneName(), "first");
  eng::Object* old = world.find("Old");
  ASSERT_NE(old, nullptr) << "the current scene was torn down";
  // Read after the refusal, so that one more frame must add exactly one update. Finding Old alone
  // would not show that it still runs.
  int updates = old->get<Probe>()->updates;
  frames(1);
  EXPECT_EQ(old->get<Probe>()->updates, updates + 1);
  // `findAny` rather than `find`, so that a Bed left behind inactive would be noticed too.
  EXPECT_EQ(world.findAny("Bed"), nullptr) << "part of the broken scene was built";
}

// The names of the cases become test names, which GoogleTest requires to be unique within the
// suite.
INSTANTIATE_TEST_SUITE_P(Core, BrokenScene, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return caseName(info.param.name); });

TEST_F(Scenes, AnIncludedPartStandsWhereItIsIncludedWithItsOverrides) {
  // The part refers to Level, which it does not contain, and includes another part in turn. Both
  // must work from wherever the part is included.
  write("parts/frame", R"({"objects": [
    {"name": "Hit1", "position": [1, 0],
     "components": [{"type": "Button", "target": "Level", "component": "Probe", "operation": "Go", "arg": 1}]},
    {"name": "Panel", "children": [ {"name": "Close", "active": true} ]},
    {"include": "parts/sounds"} ]})");
  write("parts/sounds", R"({"objects": [ {"name": "Click", "tag": "Sound"} ]})");
  // Overrides are keyed by the object's path inside the part, as in Panel/Close. They replace
  // single fields: Hit1's button gets a new operation and argument and keeps its target.
  write("second", R"({"objects": [
    {"name": "Level"},
    {"include": "parts/frame",
     "overrides": {"Hit1": {"position": [5, 6], "Button": {"operation": "Stop", "arg": 2}}, "Panel/Close": {"active": false}}},
    {"name": "After"},
    {"name": "Holder", "children": [ {"include": "parts/sounds", "overrides": {"Click": {"tag": "Quiet"}}} ]} ]})");
  ASSERT_TRUE(world.loadSceneNow("second")) << ::testing::PrintToString(errors);

  std::vector<std::string> order;
  for (const eng::Object* o : world.objects())
    order.push_back((o->parent() ? o->parent()->name() + "/" : "") + o->name());
  // What a part holds stands at the place of its include, between Level and After, and a parent
  // comes before its children. Each entry shows the direct parent only.
  EXPECT_EQ(order, (Lines{"Level", "Hit1", "Panel", "Panel/Close", "Click", "After", "Holder", "Holder/Click"}));
  eng::Object* hit = world.find("Hit1");
  EXPECT_EQ(hit->localPosition(), (eng::Vec3{5, 6, 0}));
  auto* button = hit->get<eng::Button>();
  EXPECT_EQ(button->target.get(), world.find("Level")) << "a part's reference names an object of the whole scene";
  EXPECT_EQ(button->operation, "Stop");
  EXPECT_EQ(button->arg, eng::Arg(2));
  EXPECT_FALSE(world.findAny("Close")->activeSelf());
  // `find` gives the first Click in scene order, the one that came through the frame part. The
  // override on the copy under Holder must not have reached it.
  EXPECT_EQ(world.find("Click")->tag(), "Sound") << "each include has its own copy of the part";
  EXPECT_EQ(world.find("Holder")->child("Click")->tag(), "Quiet");
}

TEST_F(Scenes, ObjectsNestedToTheDepthLimitAndNumbersAtTheRangeLimitsLoad) {
  std::string text = childrenNestedDeep(eng::assets::kMaxObjectDepth);
  // The 13 is the length of `"name": "Bed"`, so the new fields land right behind the root's name.
  // Each number sits exactly on its limit, which shows that the limits themselves are allowed.
  text.insert(
      text.find(R"("name": "Bed")") + 13,
      R"(, "position": [-1e6, 1e6], "components": [{"type": "ParticleEffect", "count": 500, "lifetime": 0.05}])");
  write("deep", text);
  ASSERT_TRUE(world.loadSceneNow("deep")) << (errors.empty() ? "" : errors.front());
  EXPECT_TRUE(errors.empty());
  eng::Object* deepest = world.findAny("Bottom");
  ASSERT_NE(deepest, nullptr);
  // Starts at 1 for Bottom itself and adds one for each parent on the way up to Bed.
  int levels = 1;
  for (eng::Object* o = deepest; o && o->parent(); o = o->parent()) ++levels;
  EXPECT_EQ(levels, eng::assets::kMaxObjectDepth);
}

TEST_F(Scenes, AsManyObjectsAndComponentsAsAllowedLoad) {
  // 1000 objects with 2000 / 1000 = 2 sprites each, so both bounds are filled exactly in one
  // scene.
  write("full",
        manyObjects(eng::assets::kMaxSceneObjects, eng::assets::kMaxSceneComponents / eng::assets::kMaxSceneObjects));
  ASSERT_TRUE(world.loadSceneNow("full")) << (errors.empty() ? "" : errors.front());
  EXPECT_EQ(world.objects().size(), size_t(eng::assets::kMaxSceneObjects));
  EXPECT_EQ(world.components().size(), size_t(eng::assets::kMaxSceneComponents));
}

TEST_F(Scenes, ASceneListThatIsADirectoryIsNamed) {
  fs::create_directory(folder_ / "list.json");
  // A list that cannot be read comes back empty, with one error to tell it from a list that has no
  // scenes.
  EXPECT_TRUE(eng::assets::readSceneList(folder_ / "list.json", world.log()).empty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("list.json: the scene list is a directory, not a file"), std::string::npos) << errors[0];
}

TEST_F(Scenes, ASceneListThatIsNotJsonOrNestsTooDeepIsNamed) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(["splash", )", "the scene list is not valid JSON"},
      {std::string(200000, '[') + std::string(200000, ']'), "the scene list nests deeper than 200 levels"},
  };
  for (const auto& [text, said] : cases) {
    // The error list is shared by both rounds, and each expects exactly one.
    errors.clear();
    std::ofstream(folder_ / "list.json") << text;
    EXPECT_TRUE(eng::assets::readSceneList(folder_ / "list.json", world.log()).empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("list.json: " + said), std::string::npos) << errors[0];
  }
}

TEST_F(Scenes, EveryFaultOfAFileIsReported) {
  // Two faults of different kinds: an order that is not a whole number, and a reference to an
  // object that does not exist. Checking goes on past the first, and the errors come in the order
  // of the file.
  write("broken", R"({"objects": [
    {"name": "Bed", "components": [{"type": "Sprite", "order": 1.5}]},
    {"name": "Chair", "components": [{"type": "Button", "target": "Ghost"}]} ]})");
  EXPECT_FALSE(world.loadSceneNow("broken"));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("Bed"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("Chair"), std::string::npos) << errors[1];
}

}  // namespace
}  // namespace core_test
