#pragma once
#include <SDL2/SDL.h>
#include "engine/platform/sdl/sdl_window.hpp"
#include "engine/core/object.hpp"
