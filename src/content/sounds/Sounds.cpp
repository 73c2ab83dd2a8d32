/*
 * Fits an object with the sound handler and fills its slots. Effects and music get a source each,
 * on child objects of their own, and the clips come from the functions in `sounds`. Those return
 * shared clips, so building a second handler reuses them.
 */
#include "content/sounds/Sounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "game/sound/SoundHandler.h"

namespace pantry {

void buildSoundHandler(Object& object) {
    using sounds::Voice;

    auto& handler = object.add<SoundHandler>();
    handler.Sfx = object.addChild("Effects").add<AudioSource>();
    handler.Mfx = object.addChild("Music").add<AudioSource>();
    handler.Mfx->loop = handler.Mfx->isMusic = true;
    // With its clip in place from the start, the music is synthesised while the splash is showing.
    handler.Mfx->clip = sounds::shopMusic();
    // The same pointer as the clip set on the source above, so the shop music is not synthesised
    // twice.
    handler.BG_Gameplay = sounds::shopMusic();
    handler.BG_MainMenu = sounds::menuMusic();

    handler.Button = sounds::button();
    handler.SelectEffect = sounds::select();
    handler.BackButton = sounds::back();
    handler.Click = sounds::click();

    handler.ProductScan = sounds::productScan();
    handler.ProductSale = sounds::productSale();
    handler.Product_Place = sounds::productPlace();
    handler.BoxOpen = sounds::boxOpen();
    handler.BoxDrop = sounds::boxDrop();
    handler.CardButton = sounds::cardButton();
    handler.Cash = sounds::cash();
    handler.Coin = sounds::coin();
    handler.CustomerEnter = sounds::doorChime();
    // There is one slot for this, so the man's voice serves for every customer.
    handler.CustomerWaiting = sounds::waiting(Voice::Male);
    handler.ShopOpenClose = sounds::signFlip();

    // Each of these four is a list of three clips, unlike the single ones above.
    handler.Male_HappyClips = sounds::happy(Voice::Male);
    handler.Male_AngeryClips = sounds::angry(Voice::Male);
    handler.Female_HappyClips = sounds::happy(Voice::Female);
    handler.Female_AngeryClips = sounds::angry(Voice::Female);
}

} // namespace pantry
