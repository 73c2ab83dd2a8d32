#pragma once

#include <string>
#include <vector>

namespace pantry {

struct Supposition;

/// Lays out what is showing for screens of 4:3, 16:9, 19.5:9 (at two densities) and 21:9, and describes each fault:
/// text that overflows or is too small, a touch target that is too small, either of them off the screen, overlapping
/// another or under a card. What lies behind a dialog's backdrop is not judged. A panel that is still making its
/// entrance is judged where and as it will rest. It leaves the widgets laid out for the real screen. Given a
/// supposition, it judges the screen as it would be laid out if that held, and changes nothing.
std::vector<std::string> auditLayout(const Supposition* supposed = nullptr);

} // namespace pantry
