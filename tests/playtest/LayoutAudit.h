#pragma once

#include <string>
#include <vector>

namespace pantry {

/// Lays out what is showing for screens of 4:3, 16:9 and 19.5:9, and describes each fault: text that overflows or is
/// too small, a touch target that is too small, either of them off the screen, overlapping another or under a card.
/// What lies behind a dialog's backdrop is not judged.
std::vector<std::string> auditLayout();

} // namespace pantry
