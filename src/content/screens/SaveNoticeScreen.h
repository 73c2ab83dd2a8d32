#pragma once

namespace pantry {

/// Adds the card that reports trouble with the save. It outlives scene loads, and play goes on around it.
void buildSaveNotice();

} // namespace pantry
