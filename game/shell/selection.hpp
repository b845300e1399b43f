#pragma once
// The level selection screen: four level buttons, of which the second to the
// fourth open once their lock key is stored; a chosen level is reached
// through the loading screen. A locked level takes no press, yet a finger on
// it is answered: the card shakes and its lock rattles. It also asks for the
// interstitial that a Back press in a level left due, and carries the quick
// sound toggles.
#include <array>
#include <string>

#include "engine/core/component.hpp"
#include "engine/math/math.hpp"

namespace game {

class selection : public eng::Component {
 public:
  std::string moreGamesUrl;  // the page the more-games button opens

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
  static constexpr float kShakeReach = 0.15f, kShakeSeconds = 0.05f;  // each way
  static constexpr int kShakes = 6;                                   // ways: it ends where it began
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
  void answerLockedTaps();
  void shake(int level);

  std::array<bool, kLevels + 1> locked_{};
  std::array<eng::Vec3, kLevels + 1> cardAt_{};  // where each card stands, for a shake to go back to
};

}  // namespace game
