// Coroutine: the C++20 coroutine library under its standard names in std,
// also where the standard library still ships it as
// <experimental/coroutine> only (the libc++ of the WebAssembly toolchain).
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
// (Its compiler finds the traits in std::experimental, and says that it
// will stop looking there: the web build silences that warning.)
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
