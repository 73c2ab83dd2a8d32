#include "content/scenes/Services.h"

#include "content/screens/ServiceScreens.h"
#include "content/sounds/Sounds.h"
#include "engine/core/World.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/FallbackAds.h"
#include "game/services/GDPRScript.h"
#include "game/services/OnlineServicesHandler.h"
#include "game/services/RewardAd.h"
#include "game/sound/SoundHandler.h"
#include "online/Consent.h"
#include "online/Online.h"

namespace pantry {
namespace {

/// `FallbackAds` keeps its object across scenes, and the consent flow and the screens with it.
void addOncePerRun() {
    Object& object = world().add("FallbackAds");
    object.add<FallbackAds>();
    object.add<GDPRScript>();
    online().presenter = object.add<ServiceScreens>();
}

void addAdsManager(const OnlineSettings& settings) {
    auto& ads = world().add("AdsManager").add<AdsManager>();
    ads.MediationSdkKey = settings.mediationKey;
    ads.useUnits(settings.mediation.units, settings.fallback.units);
    ads.MRecAdUnitId = settings.mediation.units.rectangle;
    ads.isTestAd = settings.allowTestUnits;
}

} // namespace

void addServices() {
    if (!SoundHandler::sounds)
        buildSoundHandler(world().add("Sound"));
    if (!Online::exists())
        return;

    if (!FallbackAds::Instance)
        addOncePerRun();
    addAdsManager(online().settings);
    Object& object = world().add("OnlineServices");
    object.add<AnalyticsManager>();
    object.add<OnlineServicesHandler>();
    object.add<RewardAd>();
}

void buildConsentScene() {
    online().consent->reset();
    // The run's own consent flow is over, unless it is only starting with this scene.
    if (FallbackAds::Instance)
        world().add("Consent").add<GDPRScript>();
    addServices();
    buildConsentPage();
}

} // namespace pantry
