#pragma once
#include <SDL2/SDL.h>
#include "engine/backends/sdl/sdl_window.hpp"
#include "engine/core/object.hpp"
