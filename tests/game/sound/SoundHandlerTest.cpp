/*
 * Listens to what the sound handler really starts on the speakers and what the phone is told to
 * vibrate. The fixture builds a handler by loading a scene, then collects the name of each clip
 * that starts. Loading that scene again builds a second handler, which is how the tests check that
 * the first one stays in charge.
 */
#include "game/sound/SoundHandler.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Device.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "game/sound/ClickSound.h"
#include "game/sound/VibrationManager.h"
#include "support/WorldTest.h"

#include <set>

namespace pantry {
namespace {

class SoundHandlerTest : public WorldTest {
protected:
    SoundHandlerTest() {
        stage.addScene("Any", [this] { buildSoundHandler(stage.add("Sound")); });
        stage.loadScene("Any");
        runFrames();
        // Attached after the scene has loaded, so heard begins empty for the test.
        speakers.started.listen(ear, [this](const SoundClip& clip) { heard.push_back(clip.name); });
    }

    Storage storage;
    Device phone;
    Audio speakers;
    Tracked ear;
    std::vector<std::string> heard;
};

TEST_F(SoundHandlerTest, EveryEffectButTwoHasASoundOfItsOwn) {
    playEffect(SoundClips::Click);
    playEffect(SoundClips::CashBilling);
    EXPECT_TRUE(heard.empty());

    // The two silent effects add nothing here, and the set counts a shared clip once, so two
    // effects with the same sound would miss the 18.
    for (int clip = 0; clip <= int(SoundClips::Coin); ++clip)
        playEffect(SoundClips(clip));
    EXPECT_EQ(std::set(heard.begin(), heard.end()).size(), 18);
}

TEST_F(SoundHandlerTest, TheFirstHandlerOutlivesItsSceneAndResetsTheMusicVolume) {
    const Ref<SoundHandler> first = SoundHandler::sounds;
    first->OnMusicVolumeChange(0.9f);
    stage.loadScene("Any");
    runFrames();
    ASSERT_EQ(SoundHandler::sounds, first);

    playMusic(SoundHandler::Music::Gameplay);
    // Starting the music puts back its own volume in place of the 0.9 set above.
    EXPECT_EQ(first->Mfx->volume(), 0.15f);
    EXPECT_EQ(heard, std::vector<std::string>{"shopMusic"});
}

TEST_F(SoundHandlerTest, AButtonSoundsOnceHoweverOftenItHasBeenShown) {
    Object& object = stage.add("Close");
    // Hidden while it is put together, so SFX is set before the first showing.
    object.hide();
    object.add<Widget>();
    auto& button = object.add<Button>();
    object.add<ClickSound>().SFX = ClickSound::SoundEffect::Back;
    for (const bool shown : {true, false, true})
        object.setShown(shown);

    button.click();
    EXPECT_EQ(heard, std::vector<std::string>{"back"});
}

TEST_F(SoundHandlerTest, TheVibrationSwitchSilencesEveryOperation) {
    VibrationManager::Vibrate(70);
    VibrationManager::setVibrationOn(false);
    VibrationManager::SpecialVibrate(SpecialVibrationTypes::Pop);
    VibrationManager::StopVibration();
    ASSERT_TRUE(phone.lastVibration());
    // Still the 70 from before the switch: neither the pop nor the stop reached the phone.
    EXPECT_EQ(phone.lastVibration()->milliseconds.back(), 70);
}

} // namespace
} // namespace pantry
