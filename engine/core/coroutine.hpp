#pragma once
// The coroutine handle and the always-suspend awaiter, from <coroutine>, or
// from <experimental/coroutine> in the older libc++ that the web build's
// compiler ships.
#if __has_include(<coroutine>)
#include <coroutine>
namespace eng::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace eng::coro
#else
#include <experimental/coroutine>
namespace eng::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace eng::coro
#endif
