#pragma once

namespace pantry::platform {

/// Built for a web browser, where the page's one thread runs the game between the browser's own work.
#ifdef __EMSCRIPTEN__
inline constexpr bool browser = true;
#else
inline constexpr bool browser = false;
#endif
/// Whether work can go to a thread of its own. Elsewhere it is done on the spot, or when first wanted.
inline constexpr bool threads = !browser;

} // namespace pantry::platform
