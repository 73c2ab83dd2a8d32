/*
 * Makes web requests with libcurl, each on a thread of its own. `get` starts the thread,
 * `download` sets up the transfer, `perform` drives it, and the reply goes back through the
 * dispatcher. The destructor raises `cancelled`, which `perform` checks between waits, so closing
 * need not sit out a slow server.
 */
#include "online/providers/Dispatcher.h"
#include "online/providers/Providers.h"

#include <curl/curl.h>

#include <atomic>
#include <future>

namespace pantry {
namespace {

constexpr std::size_t largestBody = std::size_t(256) * 1024;
// The longest that `perform` waits before it looks at `cancelled` again.
constexpr int cancelCheckMilliseconds = 50;

// Taking fewer bytes than offered makes libcurl stop with `CURLE_WRITE_ERROR`, which `download`
// reports as too large. With 262,000 bytes kept, a chunk of 144 just fits the limit of 262,144 and
// one of 145 is refused.
std::size_t keep(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > largestBody)
        return 0;
    body.append(bytes, count);
    return count;
}

/// Runs a transfer to its end, unless it is cancelled first.
CURLcode perform(CURL* transfer, const std::atomic<bool>& cancelled) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver(curl_multi_init(), curl_multi_cleanup);
    curl_multi_add_handle(driver.get(), transfer);
    int running = 1;
    while (!cancelled && curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0)
        curl_multi_poll(driver.get(), nullptr, 0, cancelCheckMilliseconds, nullptr);

    int moreMessages = 0;
    // Read before the handle is removed, since the message does not survive that. There is none if
    // the loop ended early, and the transfer then counts as aborted.
    const CURLMsg* done = curl_multi_info_read(driver.get(), &moreMessages);
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver.get(), transfer);
    return result;
}

WebReply download(const std::string& address, float timeoutSeconds, const std::atomic<bool>& cancelled) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* transfer = handle.get();
    if (!transfer)
        return {.error = "cannot start a request"};

    WebReply reply;
    curl_easy_setopt(transfer, CURLOPT_URL, address.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, address.starts_with("http:") ? "http,https" : "https");
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, long(1000 * timeoutSeconds));
    // Keeps libcurl from using signals for its timeouts, which is not safe with several threads.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, keep);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &reply.body);
    if (const CURLcode result = perform(transfer, cancelled); result != CURLE_OK)
        return {.error = result == CURLE_WRITE_ERROR ? "the reply is too large" : curl_easy_strerror(result)};

    // `curl_easy_getinfo` writes through untyped pointers, so these two must have exactly the
    // types that it expects.
    long status = 0;
    curl_off_t retryAfter = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(transfer, CURLINFO_RETRY_AFTER, &retryAfter);
    reply.status = int(status);
    reply.retryAfter = long(retryAfter);
    return reply;
}

class CurlWeb final : public Web {
public:
    CurlWeb(const OnlineSettings& settings, Dispatcher& dispatcher) : settings(settings), dispatcher(dispatcher) {}
    // Raised before the members are destroyed; the futures then wait for threads that still use
    // the flag, the settings and the dispatcher.
    ~CurlWeb() override { cancelled = true; }

    bool isNetworkReachable() const override { return !settings.offline; }

    void get(const std::string& address, std::function<void(const WebReply&)> onReply) override {
        if (answerWithoutSending(settings, dispatcher, address, onReply))
            return;

        // A static is initialised once, here before the first request's thread starts.
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        // Forgets the finished requests only: destroying the future of a running one would block
        // the caller until it ended.
        std::erase_if(requests, [](const std::future<void>& request) {
            return request.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        // `download` runs in the inner capture, so on this thread and before `post`; only the call
        // to `onReply` is left to the dispatcher.
        requests.push_back(std::async(std::launch::async, [this, address, onReply] {
            dispatcher.post(
                [onReply, reply = download(address, settings.timeoutSeconds, cancelled)] { onReply(reply); });
        }));
    }

private:
    const OnlineSettings& settings;
    Dispatcher& dispatcher;
    std::atomic<bool> cancelled = false;
    /// Last, because destroying one waits for its thread.
    std::vector<std::future<void>> requests;
};

} // namespace

std::unique_ptr<Web> makeWeb(const OnlineSettings& settings, Dispatcher& dispatcher) {
    return std::make_unique<CurlWeb>(settings, dispatcher);
}

} // namespace pantry
