#pragma once
// Every registered handler set receives every event, the way a real ad SDK
// behaves: registering the same set twice means handling each event twice.
#include <cstddef>
#include <utility>
#include <vector>

namespace eng::ads {

template <class Handlers>
class Multicast {
 public:
  void add(Handlers handlers) { sets_.push_back(std::move(handlers)); }

  // A handler may register more sets while it runs; they start receiving
  // from the next event. Each set is copied before the call because such a
  // registration can reallocate the storage the running callback lives in.
  template <class Call>
  void each(Call&& call) {
    const std::size_t count = sets_.size();
    for (std::size_t i = 0; i < count; ++i) {
      const Handlers set = sets_[i];
      call(set);
    }
  }

 private:
  std::vector<Handlers> sets_;
};

template <class Callback, class... Args>
void invokeIfSet(const Callback& callback, const Args&... args) {
  if (callback) callback(args...);
}

}  // namespace eng::ads
