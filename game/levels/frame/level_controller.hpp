#pragma once
// The frame every level controller shares: the start sequence, the per-frame
// duties (orientation, the back key, the room-step polling of the first two
// levels), completion, Next, Home, Back, the sound toggle and the feedback
// effects. A level adds its own steps and tells the frame its few values.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "game/levels/frame/level_steps.hpp"

namespace game {

struct LevelFrameValues {
  int escapeBuildIndex = 0;
  bool setsScreen = false;               // full screen off and camera aspect 1.5 at start
  const char* firstOperation = nullptr;  // scheduled at start, for a level without steps (its table's own say so)
  double firstDelay = 0;
  const char* completionEffect = "FairyDust";
  bool goesOnAfterEscape = false;  // the frame's polling still runs in that frame
  const char* doneKey = nullptr;   // stored as 1 once the level is finished: its mark on the selection screen
};

class LevelController : public eng::Component {
 public:
  eng::Ref<eng::Object> NextBtn, cpObject, cpObject2;

  void activeCp();
  void activeCp2();
  void NextCome();
  void NextButton();
  void SoundParticlesStart();
  void SoundParticles1();
  void SoundParticles2();
  void Sound();
  void HomeButton();
  void BackBtnClick();

  // An object the code names by a field the scene sets, or null after logging.
  eng::Object* fieldObject(const eng::Ref<eng::Object>& field, std::string_view fieldName, std::string_view caller);
  // The same, the field found by its name in the type's table of fields.
  eng::Object* fieldObject(std::string_view fieldName, std::string_view caller);

  // The level's steps, in the order they play.
  virtual std::span<const LevelStep> steps() const { return {}; }
  // The step that `op` begins (for an operation that takes a button's
  // number, the one for `num`), or null after logging.
  const LevelStep* step(std::string_view op, int num = 0);
  // The step whose work the rules object `rules` does, or null.
  const LevelStep* stepWorkedBy(std::string_view rules) const;
  // What a step brings in: the object of the first field its row names as
  // coming in, or null after logging (`caller` names who asked).
  eng::Object* broughtIn(const LevelStep& step, std::string_view caller);
  // The same for the step that `op` begins (for `num`), asked by `op`.
  eng::Object* broughtIn(std::string_view op, int num = 0);
  // What leaves as the step `op` begins: what the step before it brought in.
  eng::Object* leaving(std::string_view op, std::string_view caller);
  // A step is over: the operation its row names next runs, at once or after its wait.
  void goOn(const LevelStep& step);
  void stepDone(std::string_view op, int num = 0);
  // A button bound to `tap` passing `num` was tapped: the step it begins
  // follows after its wait. A number no step has begins nothing.
  void beginTapped(std::string_view tap, int num);

  static constexpr int kHomeBuildIndex = 3;
  static constexpr int kLoadingBuildIndex = 2;
  static constexpr float kScreenAspect = 1.5f;

 protected:
  void start() override;
  void update() override;

  virtual LevelFrameValues frameValues() const = 0;
  virtual void rememberInstance() {}
  virtual void resetSteps() {}
  virtual void pollSteps() {}  // every frame, after the back key
  virtual void onNext() = 0;   // what this level's Next button does
  // Whether the Next button that comes now ends the level (the garage's
  // first one only hands over to its car wash).
  virtual bool finishedAtNextCome() const { return true; }

  // Sets SceneToLoad and opens the loading screen.
  void goThroughLoading(const std::string& scene);
  // The level is finished: the room glints, a chime rings, and its mark is stored.
  void celebrate();
  // The tool arrow "Arrow21" shows, pointing down at the middle of `tool`'s top.
  void pointToolArrowAt(eng::Object& tool);
  // The button at `index` of a panel the scene lists, or null after logging.
  eng::Object* panelButton(const std::vector<eng::Ref<eng::Object>>& buttons, int index, std::string_view caller);
  // Offered: switched on and wobbling. Taken: switched off, its wobble (and
  // any motion of its picture's parts) stopped upright; the effect stays.
  eng::Object* offerButton(const std::vector<eng::Ref<eng::Object>>& buttons, int index, std::string_view caller);
  void takeButton(const std::vector<eng::Ref<eng::Object>>& buttons, int index, std::string_view caller);
};

// The frame's rows for a level type's describe().
template <class T>
void describeLevel(eng::TypeBuilder<T>& t) {
  t.field("NextBtn", &T::NextBtn)
      .field("cpObject", &T::cpObject)
      .field("cpObject2", &T::cpObject2)
      .op("activeCp", &T::activeCp)
      .op("activeCp2", &T::activeCp2)
      .op("NextCome", &T::NextCome)
      .op("NextButton", &T::NextButton)
      .op("SoundParticlesStart", &T::SoundParticlesStart)
      .op("SoundParticles1", &T::SoundParticles1)
      .op("SoundParticles2", &T::SoundParticles2)
      .op("Sound", &T::Sound)
      .op("HomeButton", &T::HomeButton)
      .op("BackBtnClick", &T::BackBtnClick)
      .needsSharedFamily("Hit", 1, 5)
      .needsSharedFamily("TaskSound", 1, 13)
      .needsShared({"EndSound", "EndP1", "SoundBtn", "Spotless"})
      .needsSharedField("NextBtn");
}

}  // namespace game
