#pragma once

#include "online/Analytics.h"
#include "online/Consent.h"
#include "online/FallbackNetwork.h"
#include "online/MediationNetwork.h"
#include "online/OnlineSettings.h"
#include "online/RemoteConfig.h"
#include "online/Web.h"

#include <filesystem>

// The game's own provider of each service. Whatever one is given by reference must outlive it.
namespace pantry {

class AdStage;
class Dispatcher;
class Presenter;

/// By libcurl on the desktop and by the browser's fetch on the web. An empty address is answered with status 200, and
/// nothing is sent.
std::unique_ptr<Web> makeWeb(const OnlineSettings& settings, Dispatcher& dispatcher);
/// For each kind of `Web`: answers, in a later frame, a request that would go nowhere, with no network or no address,
/// and says whether it did.
bool answerWithoutSending(const OnlineSettings& settings, Dispatcher& dispatcher, const std::string& address,
                          const std::function<void(const WebReply&)>& onReply);
/// A JSON object from the configured address, or else the configured values.
std::unique_ptr<RemoteConfig> makeJsonRemoteConfig(const OnlineSettings& settings, Dispatcher& dispatcher, Web& web);

/// Both networks advertise the game's own invented products, and earn nothing.
std::unique_ptr<MediationNetwork> makeHouseMediation(const AdNetworkSettings& settings, Dispatcher& dispatcher,
                                                     AdStage& stage);
std::unique_ptr<FallbackNetwork> makeHouseFallback(const AdNetworkSettings& settings, Dispatcher& dispatcher,
                                                   AdStage& stage);

/// Asks everybody, wherever they are, and keeps the answer among the preferences.
std::unique_ptr<Consent> makeStoredConsent(const OnlineSettings& settings, Dispatcher& dispatcher,
                                           const Ref<Presenter>& presenter);
/// Nothing while the player has yet to answer.
std::optional<bool> statisticsAllowed(const OnlineSettings& settings);

/// Both append JSON lines to a file of bounded size. Events wait in memory until the service has been started and
/// the player has agreed; a refusal drops them.
std::unique_ptr<EventAnalytics> makeEventJournal(const OnlineSettings& settings, std::filesystem::path file);
std::unique_ptr<DesignAnalytics> makeDesignJournal(const OnlineSettings& settings, std::filesystem::path file);

} // namespace pantry
