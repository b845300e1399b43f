#pragma once
#include "engine/ui/button.hpp"
