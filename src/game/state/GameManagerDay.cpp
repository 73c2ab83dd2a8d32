/*
 * Swaps the scene between its day and night look, and runs the cutscene. One static flag holds the
 * current look, and Day_and_Night flips it before it sets textures, sky and fog from the new
 * value. A caller that wants a certain look must therefore set the flag to the opposite first.
 */
#include "game/state/GameManager.h"

#include "engine/animation/Timeline.h"
#include "engine/storage/Prefs.h"
#include "game/sound/SoundHandler.h"

namespace pantry {

void GameManager::TurnDay() {
    StopCustomer = false;
    Day = false;
    Day_and_Night();
}

void GameManager::TurnNight() {
    Day = true;
    Day_and_Night();
}

void GameManager::Day_and_Night() {
    const bool day = !Day;
    Day = day;

    EnvMet->mainTexture = day ? DayTexture : NightTexture;
    EnvMet->setTexture("_EmissionMap", EnvMet->mainTexture);
    EnvMet->enableKeyword("_EMISSION");
    EnvMet->setColor("_EmissionColor", day ? ColorCodeDay : ColorCodeDay * 0.9f);
    // at() throws if a texture list is shorter than othersMet, so both lists need an entry for
    // each material.
    for (std::size_t i = 0; i < othersMet.size(); ++i)
        othersMet[i]->mainTexture = (day ? DayothersTexture : NightothersTexture).at(i);

    DayEnable->setShown(day);
    NightEnable->setShown(!day);
    atmosphere().sky = day ? DaySkyBox : NightSkyBox;
    atmosphere().fog = !day;
}

Routine GameManager::cycleDayAndNight() {
    for (;;) {
        Day_and_Night();
        co_await seconds(300);
    }
}

void GameManager::StartCutscene() {
    start(playCutscene());
}

Routine GameManager::playCutscene() {
    MainCharacter->hide();
    MainCanvas->hide();
    Cutscene->show();
    gameClock().scale = 3;
    playableDirector->play();
    co_await until([this] { return !playableDirector->isPlaying(); });

    // Must follow the cutscene, which ran with the clock at 3, or play would go on at three times
    // its pace.
    gameClock().scale = 1;
    Cutscene->hide();
    MainCharacter->show();
    MainCanvas->show();
    co_await seconds(1);

    playMusic(SoundHandler::Music::Gameplay);
    InformationPanel->show();
    prefs().setInt("StartingCutscene", 1);
    logInfo("Timeline has finished playing, continuing with the game logic.");
}

} // namespace pantry
