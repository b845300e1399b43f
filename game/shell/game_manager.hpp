#pragma once
// What one scene hands to the next within a run: the scene the loading
// screen must open, whether the main menu may show its exit pop-up, the quick
// sound toggle, and the per-step counter of the levels. Nothing of it is
// stored; a new run starts from these initial values.
#include <cstdint>
#include <string>

namespace game {

class GameManager {
 public:
  // The one GameManager, created on first use. Only the game thread calls it.
  static GameManager& Instance();

  int32_t Counter = 0;
  std::string SceneToLoad;
  bool exit = false;
  bool SoundOn = false;
  // The last scene of the game was just finished: the selection screen plays its finale.
  bool finaleDue = false;

  // A new run in the same process (tests, scripted sessions).
  static void resetForNewRun();

 private:
  static GameManager* instance;
};

}  // namespace game
