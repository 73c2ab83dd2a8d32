/*
 * Flips the shop between open and closed; the state changes at once, and the sign's faces follow
 * after a short wait.
 */
#include "game/shop/ShopOpenClose.h"

#include "engine/animation/Animator.h"
#include "game/hud/ShowMsgHandler.h"
#include "game/sound/SoundHandler.h"

namespace pantry {

void ShopOpenClose::OnShopHandler() {
    isOpen = !isOpen;
    start(SetOpen());
    refreshObjective();
    playEffect(SoundClips::CustomerEnter);
}

Routine ShopOpenClose::SetOpen() {
    animator->play("OpenShop");
    co_await seconds(0.2f); // The sign is edge-on by now.
    // `isOpen` is read after the wait, so after two quick flips both routines show the latest
    // state.
    Open->setShown(isOpen);
    Close->setShown(!isOpen);
}

} // namespace pantry
