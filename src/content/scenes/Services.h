#pragma once

namespace pantry {

/// Adds sound, advertising, analytics and the remote configuration. Every scene calls it before it adds anything else.
void addServices();

/// "ConsentScene": asks the privacy question again, then goes on to the main menu.
void buildConsentScene();

} // namespace pantry
