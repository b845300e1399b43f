#pragma once

namespace eng {
// Registers the engine's own component types (Sprite, BoxCollider, Button...).
void registerEngineTypes();
}  // namespace eng
