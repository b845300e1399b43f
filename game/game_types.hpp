#pragma once

namespace game {
// Registers every component type of the game, so that scene files, buttons,
// delayed calls and session scripts can name them.
void registerGameTypes();
}  // namespace game
