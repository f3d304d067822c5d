#pragma once
// One HTTP GET the caller polls once a frame: into memory, or into a file of the data folder.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

namespace detail {
class Transfer;
}

/// An HTTP or HTTPS GET driven by WebRequests::update() once a frame. The caller polls
/// isDone(); a request ends with a status and either an empty error (a 2xx answer) or the
/// reason it failed. Only http and https are allowed, also on redirects (a few at most), and a
/// body larger than kMaxBodyBytes is an error. Disposing or destroying a running request
/// cancels it. Main thread only.
class WebRequest {
public:
    /// Largest body accepted, in bytes; a larger one ends the request with an error.
    static constexpr std::size_t kMaxBodyBytes = std::size_t(64) << 20;
    /// Most redirects followed before the request fails.
    static constexpr long kMaxRedirects = 5;

    /// Starts a GET of the url whose body is kept in memory; it fails after timeoutSeconds.
    static std::shared_ptr<WebRequest> get(const std::string& url, float timeoutSeconds);
    /// Starts a GET of the url written to destination (relative paths are taken under root): a
    /// temporary file next to it is renamed onto it when the request succeeds, and removed
    /// otherwise, the old file kept. A destination outside root is refused: the request is done
    /// at once with an error and nothing is sent. A body larger than maxBytes ends it with an error.
    static std::shared_ptr<WebRequest> download(const std::string& url, const std::filesystem::path& destination,
                                                const std::filesystem::path& root, float timeoutSeconds,
                                                std::size_t maxBytes = kMaxBodyBytes);

    /// Cancels the request if it is still running.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    /// Whether the request has ended (succeeded, failed or cancelled).
    bool isDone() const;
    /// Done with an empty error.
    bool succeeded() const;
    /// Why the request failed ("HTTP 404", "timed out: ...", "cancelled"...); empty on success.
    const std::string& error() const;
    /// The HTTP status of the last answer; 0 when no server answered.
    int status() const;
    /// The body bytes as received (empty for downloads, which go to their file).
    const std::vector<std::uint8_t>& body() const;
    /// The body as a string, bytes untouched (a byte-order mark stays).
    std::string text() const;
    /// Cancels the request if it is still running and frees its handles; the outcome stays readable.
    void dispose();

private:
    explicit WebRequest(std::unique_ptr<detail::Transfer> transfer);
    static std::shared_ptr<WebRequest> wrap(std::unique_ptr<detail::Transfer> transfer);

    std::unique_ptr<detail::Transfer> transfer_;
};

} // namespace platform
