#include "content/scenes/Services.h"

namespace pantry {

void addServices() {}

} // namespace pantry
