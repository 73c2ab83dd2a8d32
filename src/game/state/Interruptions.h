#pragma once

namespace pantry {

/// Whether the player is in the middle of something that a card coming up now would cut into: a sale at the counter,
/// from the moment the shopper reaches it to the payment, the store's screen, or the price panel.
bool isMidTask();

/// Whether the player stands at the till while somebody who has yet to pay comes to the counter or waits in line: the
/// next tap there is likely meant for that shopper's goods.
bool isBetweenSales();

/// Whether the notice of an ad to come may show: no card covers the screen, and the store's is not open.
bool mayAnnounce();

/// Whether a full-screen ad may come up now: the player is in the middle of nothing, at no station, and answering
/// no card, and no finger or key is down or has been for a moment, so that no press meant for the game lands on it.
bool mayInterrupt();

} // namespace pantry
