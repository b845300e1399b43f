// Contacts of a churning world, held step by step to journals kept beside
// this test. Every frame the world's objects move, turn, scale, nest under
// one another, switch off and on, come and go, and listeners act from inside
// their callbacks; each callback is written down ("began" or "lasting", who
// heard it, with whom), and each frame's lines are compared, as a count and
// a fingerprint, with the journal of the same seed. The journals were written
// by the plain version of the contact path (every box and the whole grid
// rebuilt at every step, every pair dispatched), so a faster path that
// changes which pairs meet, when they begin, or the order of the callbacks
// fails here, naming the first frame that differs.
//
// A change that is meant to alter contacts rewrites the journals:
//   SPOTLESS_WRITE_CONTACT_JOURNALS=1 build/debug/tests/engine/core/eng_core_tests --gtest_filter='*Journal*'
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/core/core_fixture.hpp"
#include "tests/engine/dice.hpp"

namespace core_test {
namespace {

const std::string kJournals = CONTACT_JOURNALS_DIR;

// One seeded generator for the whole run, callbacks included, so that any
// change in the order of callbacks changes everything after it.
using test_support::Dice;

struct Churn;

// Hears contacts and writes them down; now and then acts, as game rules do.
class Listener : public eng::Component {
 public:
  Churn* run = nullptr;

 protected:
  void onTriggerEnter(eng::BoxCollider& other) override { heard(other, "began"); }
  void onTriggerStay(eng::BoxCollider& other) override { heard(other, "lasting"); }

 private:
  void heard(eng::BoxCollider& other, const char* how);
};

// The same, overriding from a public section and from one level further down.
class LoudListener : public Listener {
 public:
  void onTriggerStay(eng::BoxCollider& other) override { Listener::onTriggerStay(other); }
};

// Has other hooks but none for contacts, like a sprite or an animator.
class Bystander : public eng::Component {
 protected:
  void update() override {}
};

struct Churn {
  eng::World& world;
  Dice dice;
  std::vector<eng::Ref<eng::Object>> objects;
  std::vector<std::string> lines;  // this frame's callbacks
  int made = 0;

  Churn(eng::World& w, uint32_t seed) : world(w), dice(seed) {}

  eng::Object* any() {
    for (int tries = 0; tries < 8 && !objects.empty(); ++tries)
      if (eng::Object* o = objects[dice.below(uint32_t(objects.size()))].get()) return o;
    return nullptr;
  }

  template <class T>
  void listen(eng::Object& o) {
    o.add<T>()->run = this;
  }

  eng::Object& make(eng::Object* parent) {
    eng::Object& o = world.create("o" + std::to_string(made++), parent);
    o.setLocalPosition({dice.between(-3, 3), dice.between(-3, 3), dice.between(-1, 1)});
    if (dice.chance(30)) o.setLocalRotation(dice.chance(30) ? 90.0f * float(dice.below(4)) : dice.between(-180, 180));
    if (dice.chance(20)) o.setLocalScale({dice.between(-1.5f, 1.5f), dice.between(0.5f, 1.5f), 1});
    if (dice.chance(85)) {
      auto* box = o.add<eng::BoxCollider>();
      box->size = {dice.between(0.2f, 1.6f), dice.between(0.2f, 1.6f)};
      if (dice.chance(25)) box->offset = {dice.between(-0.5f, 0.5f), dice.between(-0.5f, 0.5f)};
    }
    switch (dice.below(5)) {
      case 0: break;  // a spot: nobody listens
      case 1: o.add<Bystander>(); break;
      case 2: listen<Listener>(o); break;
      case 3: listen<LoudListener>(o); break;
      case 4:
        listen<Listener>(o);
        listen<Listener>(o);
        if (dice.chance(50)) o.get<Listener>()->setEnabled(false);
        break;
    }
    objects.emplace_back(&o);
    return o;
  }

  void populate(int count) {
    for (int i = 0; i < count; ++i) make(i > 4 && dice.chance(35) ? any() : nullptr);
  }

  // One change of the kinds a level makes, picked at random.
  void churn() {
    eng::Object* o = any();
    if (!o) return;
    switch (dice.below(15)) {
      case 0:
        o->setLocalPosition(o->localPosition() + eng::Vec3{dice.between(-0.4f, 0.4f), dice.between(-0.4f, 0.4f), 0});
        break;
      case 1: o->setPosition({dice.between(-3, 3), dice.between(-3, 3), 0}); break;
      case 2: o->setLocalRotation(dice.chance(30) ? 0.0f : dice.between(-180, 180)); break;
      case 3: o->setRotation(dice.between(-90, 90)); break;
      case 4: o->setLocalScale({dice.between(0.3f, 1.6f), dice.between(0.3f, 1.6f), 1}); break;
      case 5:
        if (auto* box = o->get<eng::BoxCollider>()) box->setEnabled(!box->enabled());
        break;
      case 6: o->setActive(!o->activeSelf()); break;
      case 7: o->setParent(dice.chance(30) ? nullptr : any(), dice.chance(70)); break;
      case 8:
        if (dice.chance(40)) o->destroy();
        break;
      case 9: make(dice.chance(30) ? o : nullptr); break;
      case 10:
        if (auto* box = o->get<eng::BoxCollider>()) {
          box->size = {dice.between(0.2f, 1.6f), dice.between(0.2f, 1.6f)};
          box->offset = {dice.between(-0.3f, 0.3f), 0};
        }
        break;
      case 11: listen<Listener>(*o); break;
      case 12: o->remove<Listener>(); break;
      case 13:
        if (auto* l = o->get<Listener>()) l->setEnabled(!l->enabled());
        break;
      case 14: o->add<eng::BoxCollider>()->size = {dice.between(0.2f, 1.0f), dice.between(0.2f, 1.0f)}; break;
    }
  }

  // What a listener may do from inside a callback.
  void react(Listener& self, eng::BoxCollider& other) {
    switch (dice.below(100)) {
      case 0: other.object().destroy(); break;
      case 1: self.object().get<eng::BoxCollider>()->setEnabled(false); break;
      case 2: self.object().setLocalPosition(self.object().localPosition() + eng::Vec3{0.3f, -0.2f, 0}); break;
      case 3: other.object().setActive(false); break;
      case 4: make(nullptr); break;
      case 5: self.setEnabled(false); break;
      case 6: other.object().setParent(&self.object()); break;
      default: break;
    }
  }
};

class Churner : public eng::Component {
 public:
  Churn* run = nullptr;

 protected:
  void update() override {
    int changes = int(run->dice.below(6));
    for (int i = 0; i < changes; ++i) run->churn();
  }
};

void Listener::heard(eng::BoxCollider& other, const char* how) {
  run->lines.push_back(object().name() + "#" + std::to_string(id()) + " " + how + " " + other.object().name() + "#" +
                       std::to_string(other.id()));
  run->react(*this, other);
}

// A frame's callbacks as they are kept in a journal.
std::string summary(uint64_t frame, const std::vector<std::string>& lines) {
  uint64_t hash = 1469598103934665603ull;
  for (const std::string& line : lines)
    for (char c : line + "\n") hash = (hash ^ uint8_t(c)) * 1099511628211ull;
  std::ostringstream s;
  s << "frame " << frame << ": " << lines.size() << " callbacks, " << std::hex << hash;
  return s.str();
}

std::vector<std::string> readLines(const std::string& path) {
  std::vector<std::string> out;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

class ContactJournal : public CoreTest, public ::testing::WithParamInterface<uint32_t> {
 protected:
  ContactJournal() {
    eng::Registry::global().add<Listener>("JournalListener");
    eng::Registry::global().add<LoudListener>("JournalLoudListener");
    eng::Registry::global().add<Bystander>("JournalBystander");
  }
};

TEST_P(ContactJournal, EveryFrameReportsTheContactsOfTheJournal) {
  Churn run(world, GetParam());
  run.populate(70);
  world.create("Churn").add<Churner>()->run = &run;

  // Mostly 60 Hz frames; some hold two or three steps, some none.
  const double kLengths[] = {kFrame, kFrame, kFrame, kFrame, 0.05, 0.0, kFrame, 0.021, kFrame, 0.061};
  std::vector<std::string> seen;
  size_t callbacks = 0;
  for (int f = 0; f < 600; ++f) {
    world.setTimeScale(f % 97 < 90 ? 1.0f : 0.0f);
    world.frame(kLengths[f % std::size(kLengths)]);
    if (!run.lines.empty()) seen.push_back(summary(world.time().frame, run.lines));
    callbacks += run.lines.size();
    run.lines.clear();
  }
  ASSERT_GT(callbacks, 1000u) << "the world should stay busy with contacts to the end";

  std::string path = kJournals + "/contacts_seed" + std::to_string(GetParam()) + ".txt";
  if (std::getenv("SPOTLESS_WRITE_CONTACT_JOURNALS")) {
    std::ofstream out(path);
    for (const std::string& line : seen) out << line << "\n";
    GTEST_SKIP() << "wrote " << path;
  }
  std::vector<std::string> expected = readLines(path);
  ASSERT_GT(seen.size(), 200u);
  ASSERT_FALSE(expected.empty()) << "no journal at " << path;
  for (size_t i = 0; i < std::min(seen.size(), expected.size()); ++i)
    ASSERT_EQ(seen[i], expected[i]) << "first difference at line " << i + 1 << " of " << path;
  EXPECT_EQ(seen.size(), expected.size());
}

INSTANTIATE_TEST_SUITE_P(Core, ContactJournal, ::testing::Values(1u, 2u, 3u, 20261223u));

}  // namespace
}  // namespace core_test
