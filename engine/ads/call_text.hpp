#pragma once
// How SDK calls are written in the simulated network's call log, e.g.
// "loadInterstitial(unit-i)" or "showRewarded(unit-r, revive, )".
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/math/math.hpp"

namespace eng::ads {

std::string callText(std::string_view name, std::initializer_list<std::string_view> args = {});

// "r g b a" to three significant digits, e.g. "0 0.5 1 1".
std::string colorText(Color color);

}  // namespace eng::ads
