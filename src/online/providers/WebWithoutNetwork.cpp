/*
 * Answers requests that would go nowhere, so that each kind of `Web` treats them alike.
 */
#include "online/providers/Dispatcher.h"
#include "online/providers/Providers.h"

namespace pantry {

bool answerWithoutSending(const OnlineSettings& settings, Dispatcher& dispatcher, const std::string& address,
                          const std::function<void(const WebReply&)>& onReply) {
    if (!settings.offline && !address.empty())
        return false;
    // Being offline wins over an empty address: the reply is then an error.
    const WebReply reply = settings.offline ? WebReply{.error = "there is no network"} : WebReply{.status = 200};
    dispatcher.after(0, [=] { onReply(reply); });
    return true;
}

} // namespace pantry
