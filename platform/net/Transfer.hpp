#pragma once
// One GET on a libcurl easy handle: its options, where its body goes, and its outcome.

#include "platform/net/PartFile.hpp"

#include <curl/curl.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::detail {

class TransferPool;

/// What a finished (or not yet finished) transfer reports.
struct TransferResult {
    bool done = false;
    int status = 0;
    std::string error;
    std::vector<std::uint8_t> body;
};

/// One GET. It is created running (added to the current pool) or already done with an error;
/// finish() or cancel() end it, free its easy handle and settle its file, if it has one.
class Transfer {
public:
    /// A GET of the url into memory.
    static std::unique_ptr<Transfer> toMemory(const std::string& url, float timeoutSeconds);
    /// A GET of the url into a temporary file renamed onto destination on success; a body
    /// larger than maxBytes (at most WebRequest::kMaxBodyBytes) fails.
    static std::unique_ptr<Transfer> toFile(const std::string& url, float timeoutSeconds,
                                            const std::filesystem::path& destination, std::size_t maxBytes);
    /// A transfer that ended before anything was sent.
    static std::unique_ptr<Transfer> refused(const std::string& url, std::string error);

    /// Cancels the transfer if it is still running.
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// The easy handle while running, else null.
    CURL* handle() const { return easy_; }
    /// The outcome so far.
    const TransferResult& result() const { return result_; }
    /// Ends the transfer with curl's result code (called once it is out of its pool).
    void finish(CURLcode code);
    /// Ends a running transfer as cancelled, taking it out of its pool; a done one is left as it is.
    void cancel();
    /// Records the pool running the transfer (null once out of it).
    void setPool(TransferPool* pool) { pool_ = pool; }

private:
    explicit Transfer(const std::string& url);
    static std::size_t onData(char* data, std::size_t size, std::size_t count, void* self);

    void start(const std::string& url, float timeoutSeconds);
    CURLcode configure(const std::string& url, long timeoutMs);
    bool accept(const char* data, std::size_t size);
    std::string errorFor(CURLcode code) const;
    void end(std::string error);
    void release();
    void logOutcome() const;

    std::string logName_; // scheme, host and path only: queries may carry secrets
    CURL* easy_ = nullptr;
    TransferPool* pool_ = nullptr;
    std::optional<PartFile> file_;
    std::array<char, CURL_ERROR_SIZE> errorBuffer_{};
    std::size_t received_ = 0;
    std::size_t limit_; // the largest body accepted
    bool overLimit_ = false;
    TransferResult result_;
};

} // namespace platform::detail
