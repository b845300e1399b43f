#pragma once
// Timed actions delivered in due order from the frame loop.
//
// Time is whatever the game passes to deliverDue(): the queue's clock starts
// at the first delivery, so work scheduled before the first frame counts its
// delay from that frame rather than from zero.
#include <compare>
#include <cstdint>
#include <functional>
#include <map>

namespace eng::ads {

class EventQueue {
 public:
  using Action = std::function<void()>;

  // Runs `action` at the first delivery at least `delaySeconds` after the
  // latest delivery. Negative delays count as zero.
  void after(double delaySeconds, Action action);

  // Runs every due action in (due time, scheduling order). Actions scheduled
  // while this runs wait for the next call, even with zero delay, so a
  // handler that retries on failure cannot spin inside one frame.
  void deliverDue(double nowSeconds);

  bool empty() const { return actions_.empty(); }

 private:
  struct Key {
    double due;
    std::uint64_t order;
    auto operator<=>(const Key&) const = default;
  };

  std::map<Key, Action> actions_;
  std::uint64_t nextOrder_ = 0;
  double clock_ = 0;   // seconds since the first delivery
  double origin_ = 0;  // the game time of the first delivery
  bool started_ = false;
};

}  // namespace eng::ads
