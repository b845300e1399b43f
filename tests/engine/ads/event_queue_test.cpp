#include "engine/ads/event_queue.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng::ads {
namespace {

struct Recorded {
  EventQueue queue;
  std::vector<std::string> order;

  void add(double delay, const std::string& name) {
    queue.after(delay, [this, name] { order.push_back(name); });
  }
};

TEST(EventQueue, DeliversByDueTimeThenBySchedulingOrder) {
  Recorded r;
  r.queue.deliverDue(0);
  r.add(0.3, "late");
  r.add(0.1, "early-a");
  r.add(0.2, "middle");
  r.add(0.1, "early-b");
  r.queue.deliverDue(1);
  EXPECT_EQ(r.order, (std::vector<std::string>{"early-a", "early-b", "middle", "late"}));
  EXPECT_TRUE(r.queue.empty());
}

TEST(EventQueue, HoldsAnActionUntilItsDueTime) {
  Recorded r;
  r.queue.deliverDue(2);
  r.add(0.5, "load");
  r.queue.deliverDue(2.49);
  EXPECT_TRUE(r.order.empty());
  r.queue.deliverDue(2.5);
  EXPECT_EQ(r.order, std::vector<std::string>{"load"});
}

// Game clocks rarely start at zero; a delay scheduled during boot must
// count from the first frame, not complete at once.
TEST(EventQueue, DelaysBeforeTheFirstDeliveryCountFromIt) {
  Recorded r;
  r.add(0.5, "boot");
  r.queue.deliverDue(100);
  EXPECT_TRUE(r.order.empty());
  r.queue.deliverDue(100.5);
  EXPECT_EQ(r.order, std::vector<std::string>{"boot"});
}

TEST(EventQueue, ActionsScheduledDuringDeliveryWaitForTheNextOne) {
  EventQueue queue;
  int runs = 0;
  std::function<void()> retry = [&] {
    if (++runs < 100) queue.after(0, retry);  // bounded so a broken queue fails, not hangs
  };
  queue.after(0, retry);
  for (int frame = 1; frame <= 3; ++frame) {
    queue.deliverDue(0);
    EXPECT_EQ(runs, frame);
  }
}

TEST(EventQueue, ClockNeverRunsBackwards) {
  Recorded r;
  r.queue.deliverDue(10);
  r.add(1, "one-second");
  r.queue.deliverDue(5);
  r.add(1, "from-ten");
  r.queue.deliverDue(10.99);
  EXPECT_TRUE(r.order.empty());
  r.queue.deliverDue(11);
  EXPECT_EQ(r.order, (std::vector<std::string>{"one-second", "from-ten"}));
}

// A negative delay from inside a delivery must not jump ahead of, and so
// hold back, older actions that are due in the same frame.
TEST(EventQueue, NegativeDelayFromAnActionDoesNotBlockOthersDueNow) {
  Recorded r;
  r.queue.deliverDue(3);
  r.queue.after(0, [&r] {
    r.order.push_back("first");
    r.add(-5, "negative");
  });
  r.add(0, "second");
  r.queue.deliverDue(3);
  EXPECT_EQ(r.order, (std::vector<std::string>{"first", "second"}));
  r.queue.deliverDue(3);
  EXPECT_EQ(r.order, (std::vector<std::string>{"first", "second", "negative"}));
}

}  // namespace
}  // namespace eng::ads
