#pragma once
#include "engine/platform/platform.hpp"
#include "engine/core/world.hpp"
