#include "engine/render/gl/Gl.h"

namespace pantry::gl {

/// The page's code is the browser's to keep, and it compiles shaders in a process of its own.
void releaseIdleCode() {}

} // namespace pantry::gl
