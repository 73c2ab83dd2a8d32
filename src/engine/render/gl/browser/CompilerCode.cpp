#include "engine/render/gl/Gl.h"

namespace pantry::gl {

/// The browser compiles shaders in a process of its own, so the page holds no compiler code to let go of.
void releaseCompilerCode() {}

} // namespace pantry::gl
