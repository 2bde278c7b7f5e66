#pragma once
// What sets the platforms apart at build time. The web build has no threads (WebAssembly
// threads need a page served with cross-origin isolation, which a plain static server does not
// give), so work that runs on a worker thread elsewhere runs inline on the main thread there.

#include <future>

namespace engine {

#ifdef __EMSCRIPTEN__
inline constexpr bool IS_WEB = true;
#else
inline constexpr bool IS_WEB = false;
#endif
inline constexpr bool HAS_THREADS = !IS_WEB;

// The launch policy for std::async work that would rather not hold the main thread: on its own
// thread where there are threads, else when its result is asked for.
inline constexpr std::launch BACKGROUND_LAUNCH =
    HAS_THREADS ? std::launch::async : std::launch::deferred;

}  // namespace engine
