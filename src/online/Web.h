#pragma once

#include <functional>
#include <string>

namespace pantry {

struct WebReply {
    /// Why there is no reply; empty if there is one.
    std::string error;
    int status = 0;
    std::string body;
    /// How long the server asks to be left alone, in seconds; 0 if it does not say.
    long retryAfter = 0;

    bool isOk() const { return error.empty() && status == 200; }
};

/// Web requests that never block a frame.
class Web {
public:
    virtual ~Web() = default;

    virtual bool isNetworkReachable() const = 0;
    /// The reply comes on the main thread, in a later frame.
    virtual void get(const std::string& address, std::function<void(const WebReply&)> onReply) = 0;
};

} // namespace pantry
