/*
 * Implements the loopback peers of the network tests. The HTTP server registers its routes, binds
 * a port the system picks and then listens on a thread of its own until it is destroyed; its
 * handlers build their answers from the request path and query. Handlers run outside the test's
 * thread, so what they share with it is atomic or guarded by a mutex. The bare socket stops at
 * bind or listen and leaves the rest to the kernel.
 */
#include "tests/platform/net/LoopbackServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace platform::test {
namespace {

// The largest piece, 1 MiB, that "/chunked/N" builds and sends at a time, so a huge body is not
// held in memory whole.
constexpr std::size_t kChunk = std::size_t(1) << 20;

// The number captured by the route's pattern; matches[0] would be the whole path.
std::size_t countIn(const httplib::Request& request) { return std::stoull(request.matches[1].str()); }

std::size_t queryNumber(const httplib::Request& request, const char* key, std::size_t fallback) {
    return request.has_param(key) ? std::stoull(request.get_param_value(key)) : fallback;
}

} // namespace

std::vector<std::uint8_t> allByteValues() {
    std::vector<std::uint8_t> bytes(256);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = std::uint8_t(i);
    return bytes;
}

LoopbackServer::LoopbackServer() {
    // One request per connection: an idle kept-alive connection would hold stop() for seconds.
    server_.set_keep_alive_max_count(1);
    addRoutes();
    port_ = server_.bind_to_any_port("127.0.0.1");
    // Thrown before the thread starts, so no running thread is left without an owner.
    if (port_ <= 0) throw std::runtime_error("no free loopback port for the test server");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The order matters: the thread returns from listening only once the server is stopped, so joining
// first would wait forever.
LoopbackServer::~LoopbackServer() {
    server_.stop();
    thread_.join();
}

void LoopbackServer::serve(const std::string& name, std::string body) {
    // The server's threads read files_ while a test may be adding to it. Serving a name again
    // replaces its body.
    std::lock_guard lock(filesMutex_);
    files_[name] = std::move(body);
}

std::string LoopbackServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackServer::addRoutes() {
    using httplib::Request;
    using httplib::Response;
    // Runs before a route is looked up, so requests that end as 404 count as hits too. Unhandled
    // lets the normal routing go on.
    server_.set_pre_routing_handler([this](const Request&, Response&) {
        ++hits_;
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server_.Get("/text", [](const Request&, Response& res) { res.set_content("plain words", "text/plain"); });
    server_.Get("/bom", [](const Request&, Response& res) {
        res.set_content("\xEF\xBB\xBF{\"ok\":true}", "application/json");
    });
    server_.Get("/bytes", [](const Request&, Response& res) {
        const auto bytes = allByteValues();
        // The length is passed explicitly because the first byte is zero and would end a C string.
        res.set_content(reinterpret_cast<const char*>(bytes.data()), bytes.size(), "application/octet-stream");
    });
    server_.Get(R"(/status/(\d+))", [](const Request& req, Response& res) {
        res.status = int(countIn(req));
        res.set_content("status " + std::to_string(res.status), "text/plain");
    });
    server_.Get("/slow", [this](const Request& req, Response& res) {
        const std::size_t pieces = queryNumber(req, "pieces", 5);
        const auto gap = std::chrono::milliseconds(queryNumber(req, "gap", 50));
        // The provider runs after the handler has returned, so it holds copies of the numbers. It
        // sends the whole body in one call and therefore ignores the offset. The pause follows
        // each piece, the last included: 3 pieces with a gap of 30 take about 90 ms.
        res.set_chunked_content_provider("text/plain", [this, pieces, gap](std::size_t, httplib::DataSink& sink) {
            slowStarted_ = true;
            for (std::size_t i = 0; i < pieces; ++i) {
                const std::string piece = "piece-" + std::to_string(i) + ";";
                // A failed write means the client has gone; returning false ends the answer early.
                if (!sink.write(piece.data(), piece.size())) return false;
                std::this_thread::sleep_for(gap);
            }
            sink.done();
            return true;
        });
    });
    // Counts down through the path: "/redirect/2" leads to "/redirect/1", then to "/redirect/0",
    // which answers, making two redirects.
    server_.Get(R"(/redirect/(\d+))", [](const Request& req, Response& res) {
        const std::size_t left = countIn(req);
        if (left == 0) res.set_content("arrived", "text/plain");
        else res.set_redirect("/redirect/" + std::to_string(left - 1));
    });
    server_.Get("/redirect-to", [](const Request& req, Response& res) { res.set_redirect(req.get_param_value("url")); });
    server_.Get(R"(/sized/(\d+))", [](const Request& req, Response& res) {
        res.set_content(std::string(countIn(req), 'x'), "application/octet-stream");
    });
    server_.Get(R"(/files/(.+))", [this](const Request& req, Response& res) {
        // Held until the body is set, because found points into the map.
        std::lock_guard lock(filesMutex_);
        const auto found = files_.find(req.matches[1].str());
        if (found == files_.end()) res.status = 404;
        else res.set_content(found->second, "application/octet-stream");
    });
    server_.Get(R"(/chunked/(\d+))", [](const Request& req, Response& res) {
        const std::size_t total = countIn(req);
        // Called again with the growing offset until done. A total of 2 MiB + 1 goes out as 1 MiB,
        // 1 MiB and 1 byte; a total of 0 writes nothing and finishes at once.
        res.set_chunked_content_provider("application/octet-stream", [total](std::size_t offset, httplib::DataSink& sink) {
            const std::string chunk(std::min(kChunk, total - offset), 'x');
            if (!chunk.empty() && !sink.write(chunk.data(), chunk.size())) return false;
            if (offset + chunk.size() >= total) sink.done();
            return true;
        });
    });
}

// Port 0 lets the system choose a free port, and getsockname then reads back which one it was.
// Without listen, connection attempts are refused; with it, the kernel completes them by itself
// although nothing ever accepts.
LoopbackSocket::LoopbackSocket(bool listening) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0 || (listening && ::listen(fd_, 16) != 0))
        throw std::runtime_error("no loopback socket for the test");
    port_ = ntohs(address.sin_port);
}

LoopbackSocket::~LoopbackSocket() { ::close(fd_); }

std::string LoopbackSocket::url(std::string_view path, std::string_view scheme) const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

} // namespace platform::test
