#include "app/session/recorder.hpp"

#include <cstdio>

#include "app/session/queries.hpp"
#include "app/session/what.hpp"
#include "engine/ads/simulated_network.hpp"

namespace app::session {

namespace {

// The end state a replay must reach: the scene, the counter, the errors and
// the settings the game keeps.
std::vector<Query> endState() {
  std::vector<Query> queries = {{What::Scene, ""}, {What::Counter, ""}, {What::Errors, ""}};
  for (const char* key :
       {"Level1Lock", "Level2Lock", "Level3Lock", "Level4Lock", "Level5Lock", "Level6Lock", "soundBtn", "volumeBtn"})
    queries.push_back({What::Pref, key});
  return queries;
}

const eng::ads::SimulatedNetwork* networkOf(eng::World& world) {
  return dynamic_cast<const eng::ads::SimulatedNetwork*>(world.ads());
}

// Nine significant digits are enough to read back the same float: 0.1f is written as 0.100000001.
std::string number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", double(v));
  return text;
}

}  // namespace

Recorder::Recorder(std::ostream& out, eng::World& world, uint64_t seed, const std::string& replay)
    : out_(out), world_(world), cameraBefore_(world.camera()) {
  out_ << "# A play recorded in the window. Replay it with:\n#   " << replay << "\n";
  out_ << "seed " << seed << "\n";
  if (const auto* ads = networkOf(world_); ads && !ads->autoCloseAfter()) out_ << "ad stays\n";
  // The settings the play started from, so that the replay starts there too.
  for (const Query& q : endState())
    if (q.what == What::Pref) out_ << "pref " << q.subject << " " << format(ask(world_, q).value) << "\n";
}

// Uses the camera as it stood before the frame, since the frame just played may have moved it
// after the pointer was read.
std::string Recorder::at(eng::Vec2 screen) const {
  eng::Vec3 w = cameraBefore_.screenToWorld(screen);
  return number(w.x) + " " + number(w.y);
}

// A close comes from a press between two frames (on the window's ad card,
// or one fed to the game that the card takes after the frame), and the next
// frame hears it: each close since the last frame is written before the
// line of the frame that heard it, where a replay closes the ad too.
void Recorder::noteAdCloses() {
  const auto* ads = networkOf(world_);
  if (!ads) return;
  for (; adsClosed_ < ads->closedByPlayer(); ++adsClosed_) {
    flushIdle();
    out_ << "ad close\n";
  }
}

void Recorder::frameDone() {
  noteAdCloses();
  const eng::Input& input = world_.input();
  bool any = false;
  for (const eng::PointerEvent& e : input.events()) {
    if (e.kind == eng::PointerEvent::Kind::Press && !held_) {
      flushIdle();
      out_ << "press " << at(e.screen) << "\n";
      held_ = any = true;
    } else if (e.kind == eng::PointerEvent::Kind::Move && held_) {
      flushIdle();
      out_ << "drag " << at(e.screen) << " 1\n";
      any = true;
    } else if (e.kind == eng::PointerEvent::Kind::Release && held_) {
      flushIdle();
      out_ << "release\n";
      held_ = false;
      any = true;
    }
  }
  if (input.backReleased()) {
    flushIdle();
    out_ << "escape\n";
    any = true;
  }
  if (!any) ++idle_;
  cameraBefore_ = world_.camera();
}

// Must run before each input line, or the wait would land after the input it preceded. With
// nothing counted it writes nothing, so several events in one frame can each call it.
void Recorder::flushIdle() {
  if (idle_ > 0) out_ << "frame " << idle_ << "\n";
  idle_ = 0;
}

// Each value is asked for once and used both in the expect line and in the returned text, so the
// two agree.
std::vector<std::string> Recorder::finish() {
  flushIdle();
  std::vector<std::string> lines;
  out_ << "# The state the play reached.\n";
  for (const Query& q : endState()) {
    Answer answer = ask(world_, q);
    std::string label(infoOf(q.what).name);
    if (!q.subject.empty()) label += " " + q.subject;
    std::string value = format(answer.value);
    lines.push_back(label + " = " + value);
    out_ << "print " << label << "\n";
    out_ << "expect " << label << " = " << value << "\n";
  }
  out_.flush();
  return lines;
}

}  // namespace app::session
