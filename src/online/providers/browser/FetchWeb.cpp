/*
 * Makes web requests through the browser's fetch. `get` hands each request a heap-allocated
 * `Request`, which travels as the fetch's user data until `finish` takes it back, builds the reply
 * and posts it to the dispatcher. The shared `alive` flag tells `finish` whether the `FetchWeb`
 * still exists.
 */
#include "online/providers/Dispatcher.h"
#include "online/providers/Providers.h"

#include <emscripten/fetch.h>

#include <cstring>

namespace pantry {
namespace {

constexpr std::size_t largestBody = std::size_t(256) * 1024;

/// One request that the browser is making. It outlives the Web that made it if the game closes first.
struct Request {
    std::shared_ptr<bool> webAlive;
    Dispatcher& dispatcher;
    std::function<void(const WebReply&)> onReply;
};

// Unpacking gives a null-terminated array of alternating names and values, hence the steps of two.
// A missing header gives 0, and so does one holding a date, since `strtol` finds no leading
// digits.
long retryAfter(emscripten_fetch_t* fetch) {
    const std::size_t length = emscripten_fetch_get_response_headers_length(fetch);
    std::string headers(length, '\0');
    // The extra byte is for the terminator, which lands on the one the string already keeps after
    // its last character.
    emscripten_fetch_get_response_headers(fetch, headers.data(), length + 1);
    char** pairs = emscripten_fetch_unpack_response_headers(headers.c_str());
    long seconds = 0;
    for (char** pair = pairs; pair && pair[0]; pair += 2)
        if (strcasecmp(pair[0], "retry-after") == 0)
            seconds = std::strtol(pair[1], nullptr, 10);
    emscripten_fetch_free_unpacked_response_headers(pairs);
    return seconds;
}

WebReply replyTo(emscripten_fetch_t* fetch) {
    // Status 0 means that no HTTP response came. A status such as 404 is a reply like any other
    // and is passed on.
    if (fetch->status == 0)
        return {.error = "the request failed"};
    if (std::size_t(fetch->numBytes) > largestBody)
        return {.error = "the reply is too large"};
    return {.status = int(fetch->status),
            .body = std::string(fetch->data, std::size_t(fetch->numBytes)),
            .retryAfter = retryAfter(fetch)};
}

void finish(emscripten_fetch_t* fetch) {
    // Takes ownership back from the fetch, so the request is freed on every way out.
    const std::unique_ptr<Request> request(static_cast<Request*>(fetch->userData));
    const WebReply reply = replyTo(fetch);
    // Closing frees the fetch's data, so the reply must have been copied out before.
    emscripten_fetch_close(fetch);
    // The flag is read first because the dispatcher may be gone once the `Web` is.
    if (*request->webAlive)
        request->dispatcher.post([onReply = std::move(request->onReply), reply] { onReply(reply); });
}

/// The browser's own fetch: it runs beside the page's thread and answers between frames.
class FetchWeb final : public Web {
public:
    FetchWeb(const OnlineSettings& settings, Dispatcher& dispatcher) : settings(settings), dispatcher(dispatcher) {}
    ~FetchWeb() override { *alive = false; }

    bool isNetworkReachable() const override { return !settings.offline; }

    void get(const std::string& address, std::function<void(const WebReply&)> onReply) override {
        if (answerWithoutSending(settings, dispatcher, address, onReply))
            return;
        emscripten_fetch_attr_t attributes;
        emscripten_fetch_attr_init(&attributes);
        std::strcpy(attributes.requestMethod, "GET");
        attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attributes.timeoutMSecs = unsigned(1000 * settings.timeoutSeconds);
        attributes.onsuccess = finish;
        attributes.onerror = finish;
        // Owned by the fetch from here on; `finish` serves both success and error, so either
        // outcome frees it.
        attributes.userData = new Request{alive, dispatcher, std::move(onReply)};
        emscripten_fetch(&attributes, address.c_str());
    }

private:
    const OnlineSettings& settings;
    Dispatcher& dispatcher;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace

std::unique_ptr<Web> makeWeb(const OnlineSettings& settings, Dispatcher& dispatcher) {
    return std::make_unique<FetchWeb>(settings, dispatcher);
}

} // namespace pantry
