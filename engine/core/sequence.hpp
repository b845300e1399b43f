#pragma once
// Timed sequences as C++20 coroutines. A component starts one with
// startSequence(); it runs at once up to its first wait, is resumed by the
// world in the frame loop, and ends with its component.
//
//   eng::Sequence Blink() {
//     co_await eng::waitSeconds(3);
//     co_await eng::waitRealSeconds(1);
//     co_await eng::nextFrame();
//   }
#include "engine/core/block_pool.hpp"
#include "engine/core/coroutine.hpp"
#include <exception>
#include <utility>

namespace eng {

struct Wait {
  enum class Kind { Frame, GameSeconds, RealSeconds } kind = Kind::Frame;
  double seconds = 0;
};

class Sequence {
 public:
  struct promise_type {
    Wait wait;
    Sequence get_return_object() { return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
    // Effects start a sequence each time they come on: their frames are
    // reused from the block pool.
    static void* operator new(size_t bytes) { return pool::take(bytes); }
    static void operator delete(void* frame, size_t bytes) { pool::give(frame, bytes); }
  };

  struct Awaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<promise_type> h) noexcept { h.promise().wait = wait; }
    void await_resume() const noexcept {}
  };

  Sequence() = default;
  explicit Sequence(coro::coroutine_handle<promise_type> h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  ~Sequence() { reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  void resume() {
    if (!done()) handle_.resume();
  }
  const Wait& wait() const { return handle_.promise().wait; }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  coro::coroutine_handle<promise_type> handle_;
};

inline Sequence::Awaiter waitSeconds(double s) { return {{Wait::Kind::GameSeconds, s}}; }
inline Sequence::Awaiter waitRealSeconds(double s) { return {{Wait::Kind::RealSeconds, s}}; }
inline Sequence::Awaiter nextFrame() { return {{Wait::Kind::Frame, 0}}; }

}  // namespace eng
