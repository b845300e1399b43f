#pragma once
#include "engine/assets/scene_file.hpp"
#include "engine/core/object.hpp"
