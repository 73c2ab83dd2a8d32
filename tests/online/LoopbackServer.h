/*
 * Lets tests fetch over a real socket without leaving the machine. The constructor binds and
 * listens before it starts the single serving thread, so address can be used at once, and callers
 * are answered one after another until the destructor ends the loop.
 */
#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace pantry {

/// A real HTTP server on the loopback address that gives every request the same reply.
class LoopbackServer {
public:
    static std::string reply(int status, const std::string& body, const std::string& headers = "") {
        // Extra headers must each bring their own line ending, as they run straight into
        // Content-Length.
        return fmt::format("HTTP/1.1 {} Status\r\n{}Content-Length: {}\r\n\r\n{}", status, headers, body.size(), body);
    }

    /// With an empty reply it keeps each caller waiting for ever.
    explicit LoopbackServer(std::string reply) : listener(socket(AF_INET, SOCK_STREAM, 0)) {
        // The port stays zero, so the system picks a free one, which getsockname reads back for
        // address.
        sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof place;
        auto* generic = reinterpret_cast<sockaddr*>(&place);
        if (bind(listener, generic, size) != 0 || listen(listener, 8) != 0 ||
            getsockname(listener, generic, &size) != 0)
            throw std::runtime_error("cannot listen on the loopback address");
        address = fmt::format("http://127.0.0.1:{}/", ntohs(place.sin_port));
        if (!reply.empty())
            thread = std::thread([this, reply] { serve(reply); });
    }

    ~LoopbackServer() {
        // Makes the blocked accept fail, which ends the loop. The descriptor is closed only after
        // the join, while no thread uses it.
        shutdown(listener, SHUT_RDWR);
        if (thread.joinable())
            thread.join();
        close(listener);
    }

    std::string address;
    std::atomic<int> requests = 0;

private:
    void serve(const std::string& reply) {
        for (int caller = 0; (caller = accept(listener, nullptr, nullptr)) >= 0; close(caller)) {
            std::array<char, 4096> request{};
            if (recv(caller, request.data(), request.size(), 0) <= 0)
                continue;
            ++requests;
            send(caller, reply.data(), reply.size(), MSG_NOSIGNAL);
        }
    }

    int listener;
    std::thread thread;
};

} // namespace pantry
