#pragma once
// The few flat shapes that the ad placeholders are drawn with, in output
// pixels; each backend draws them its own way.
#include <string>

#include "engine/math/math.hpp"
#include "engine/backends/common/letterbox.hpp"

namespace eng {

class FlatCanvas {
 public:
  virtual ~FlatCanvas() = default;
  virtual void fill(const Rect& output, Color color) = 0;
  // One line of text centred on `centre`, its letters `height` high, shrunk
  // as a whole when it would be wider than `widest`.
  virtual void label(const std::string& text, Vec2 centre, float height, float widest, Color color) = 0;
};

}  // namespace eng
