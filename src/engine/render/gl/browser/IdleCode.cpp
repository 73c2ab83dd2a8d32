#include "engine/render/gl/Gl.h"

namespace pantry::gl {

/// The page's code is the browser's to keep, and it compiles shaders in a process of its own.
void releaseIdleCode() {}
void releaseFilePages(std::uintptr_t, std::uintptr_t) {}

} // namespace pantry::gl
