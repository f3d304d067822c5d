#pragma once
// Servers on 127.0.0.1 for the network tests: a real HTTP server with the routes the tests ask
// for, and bare sockets that refuse connections or accept them and never answer.

#include <httplib.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform::test {

/// Every byte value once, in order: what "/bytes" serves.
std::vector<std::uint8_t> allByteValues();

/// An HTTP server on a free loopback port, running in its own thread for the life of the object.
/// Routes:
///   /text                 "plain words"
///   /bom                  a UTF-8 byte-order mark, then {"ok":true}
///   /bytes                allByteValues()
///   /status/N             status N with the body "status N"
///   /slow?pieces=P&gap=G  P chunks "piece-i;", G milliseconds apart (stops when the client leaves)
///   /redirect/N           N redirects, then "arrived"
///   /redirect-to?url=U    a redirect to the address U
///   /sized/N              N bytes with a Content-Length
///   /chunked/N            N bytes in chunks, no length announced
///   /files/NAME           the body given to serve(NAME, ...), or 404
class LoopbackServer {
public:
    /// Starts serving on a free port.
    LoopbackServer();
    /// Stops serving and waits for the server thread.
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// The full address of a path ("/text") on this server.
    std::string url(std::string_view path) const;
    /// Number of requests that reached the server.
    int hits() const { return hits_.load(); }
    /// Whether a /slow answer has begun sending.
    bool slowStarted() const { return slowStarted_.load(); }
    /// Serves the body at /files/NAME from now on.
    void serve(const std::string& name, std::string body);

private:
    void addRoutes();

    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    std::atomic<int> hits_{0};
    std::atomic<bool> slowStarted_{false};
    std::mutex filesMutex_;
    std::map<std::string, std::string> files_;
};

/// A bare TCP socket on a free loopback port: bound only (connections are refused) or listening
/// without ever accepting (connections open and nothing is ever answered).
class LoopbackSocket {
public:
    /// Binds a free port; listens when asked.
    explicit LoopbackSocket(bool listening);
    /// Closes the socket.
    ~LoopbackSocket();
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;

    /// The full address of a path on this port, with the given scheme.
    std::string url(std::string_view path, std::string_view scheme = "http") const;

private:
    int fd_ = -1;
    int port_ = 0;
};

} // namespace platform::test
