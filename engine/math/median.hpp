#pragma once
// The middle of a set of figures (frame times, repetitions of a
// measurement): the typical one, which a few slow outliers do not move.
#include <algorithm>
#include <vector>

namespace eng {

// The middle of `values` (the upper middle of an even count), 0 for none.
inline double medianOf(std::vector<double> values) {
  if (values.empty()) return 0;
  auto middle = values.begin() + long(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

}  // namespace eng
