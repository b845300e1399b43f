#pragma once
// The level selection screen: four level buttons, of which the second to the
// fourth open once their lock key is stored; a chosen level is reached
// through the loading screen. It also asks for the interstitial that a Back
// press in a level left due, and carries the quick sound toggles.
#include "engine/core/component.hpp"

namespace game {

class selection : public eng::Component {
 public:
  void CheckPlayerPref();
  void SelectionButton(int num);
  void GoTo1();
  void GoTo2();
  void GoTo3();
  void GoTo4();
  void MoreGamesButton();
  void Sound();
  void SoundButton();
  void Finale();  // the end of the game: sparkles and a fanfare over the four marks

  static constexpr int kLevels = 4;
  static constexpr int kInterstitialDue = 5, kInterstitialDone = 1;

  static void describe(eng::TypeBuilder<selection>& t);

 protected:
  void start() override;
  void update() override;

 private:
  void goTo(int level);
  void setLocked(int level, bool locked);
  bool finished(int level);
  void showMarks(bool finale);
};

}  // namespace game
