#pragma once
#include <vector>
#include "game/shell/game_manager.hpp"
#include "app/options.hpp"
#include "engine/core/object.hpp"
#include "engine/platform/platform.hpp"
