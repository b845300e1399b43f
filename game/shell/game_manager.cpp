#include "game/shell/game_manager.hpp"

namespace game {

GameManager* GameManager::instance = nullptr;

GameManager& GameManager::Instance() {
  if (!instance) instance = new GameManager();  // lives for the whole run
  return *instance;
}

void GameManager::resetForNewRun() {
  if (instance) *instance = GameManager();
}

}  // namespace game
