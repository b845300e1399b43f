#include "engine/ads/event_queue.hpp"

#include <algorithm>
#include <utility>

namespace eng::ads {
namespace {

// Absorbs rounding in `start + delay` so an action is not held back a frame
// when the game's clock lands exactly on its due time.
constexpr double kDueTolerance = 1e-9;

}  // namespace

void EventQueue::after(double delaySeconds, Action action) {
  const double due = clock_ + std::max(delaySeconds, 0.0);
  actions_.emplace(Key{due, nextOrder_++}, std::move(action));
}

void EventQueue::deliverDue(double nowSeconds) {
  if (!started_) {
    origin_ = nowSeconds;
    started_ = true;
  }
  clock_ = std::max(clock_, nowSeconds - origin_);

  // Anything scheduled from here on has a due time of at least clock_, so it
  // sorts after every older action that is due now and the loop stops there.
  const std::uint64_t scheduledBefore = nextOrder_;
  while (!actions_.empty()) {
    auto first = actions_.begin();
    if (first->first.due > clock_ + kDueTolerance || first->first.order >= scheduledBefore) break;
    Action action = std::move(first->second);
    actions_.erase(first);
    action();
  }
}

}  // namespace eng::ads
