/*
 * Wires the house providers to one shared dispatcher and one ad stage, and at shutdown stops
 * whatever uses them before the members are destroyed.
 */
#include "online/Online.h"

#include "engine/core/World.h"
#include "online/Presenter.h"
#include "online/providers/AdStage.h"
#include "online/providers/Dispatcher.h"
#include "online/providers/Providers.h"

namespace pantry {

// `presenter` is constructed after the stage, whose constructor only binds a reference to it.
Online::Online(OnlineSettings chosen, const std::filesystem::path& analyticsFolder)
    : dispatcher(std::make_unique<Dispatcher>()),
      stage(std::make_unique<AdStage>(presenter)),
      settings(std::move(chosen)),
      web(makeWeb(settings, *dispatcher)),
      remoteConfig(makeJsonRemoteConfig(settings, *dispatcher, *web)),
      mediation(makeHouseMediation(settings.mediation, *dispatcher, *stage)),
      fallback(makeHouseFallback(settings.fallback, *dispatcher, *stage)),
      consent(makeStoredConsent(settings, *dispatcher, presenter)),
      eventAnalytics(makeEventJournal(settings, analyticsFolder / eventsFile)),
      designAnalytics(makeDesignJournal(settings, analyticsFolder / designFile)) {}

Online::~Online() {
    // Components and workers both use the providers.
    world().clear();
    // The dispatcher is the last member to be destroyed, so its own join would come after the
    // providers are gone.
    dispatcher->joinWorkers();
}

void Online::toast(const std::string& message) const {
    if (presenter)
        presenter->toast(message);
}

} // namespace pantry
