/*
 * Runs one HTTP GET through a libcurl easy handle and settles its outcome exactly once. A factory
 * sets the limit and the optional file, then start() configures the handle and adds it to the
 * current pool, which drives it. Body bytes arrive through onData() and accept(), into memory or
 * the part file, and the pool calls finish() when curl is done. Each ending, including a refusal,
 * a failed start or a cancel, goes through end(), which discards an uncommitted file, frees the
 * handle and marks the result done.
 */
#include "platform/net/Transfer.hpp"

#include "platform/engine/Log.hpp"
#include "platform/net/TransferPool.hpp"
#include "platform/net/WebRequest.hpp"

#include <algorithm>
#include <cmath>

namespace platform::detail {
namespace {

// Applied to the first address and to redirects alike, so a redirect cannot switch to another
// protocol.
constexpr const char* kAllowedProtocols = "http,https";
constexpr float kLongestTimeoutSeconds = 24 * 60 * 60;

/// One part of a parsed address, or empty when it has none.
std::string urlPart(CURLU* url, CURLUPart which) {
    char* value = nullptr;
    if (curl_url_get(url, which, &value, 0) != CURLUE_OK || !value) return {};
    std::string text(value);
    curl_free(value);
    return text;
}

/// The address as it may be logged: scheme, host, port and path; a query only as "?...".
std::string loggableUrl(const std::string& url) {
    // Only the chosen parts are copied, so a user name, password or fragment in the address stays
    // out of the log, and text that cannot be parsed is not shown at all.
    TransferPool::initCurl(); // the address parser is libcurl's too
    CURLU* parsed = curl_url();
    std::string shown = "(unreadable address)";
    if (parsed && curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME | CURLU_GUESS_SCHEME) == CURLUE_OK) {
        const std::string port = urlPart(parsed, CURLUPART_PORT);
        shown = urlPart(parsed, CURLUPART_SCHEME) + "://" + urlPart(parsed, CURLUPART_HOST) +
                (port.empty() ? "" : ":" + port) + urlPart(parsed, CURLUPART_PATH);
        if (!urlPart(parsed, CURLUPART_QUERY).empty()) shown += "?...";
    }
    curl_url_cleanup(parsed);
    return shown;
}

/// The time-out in whole milliseconds, at least one: curl reads 0 as "never".
long timeoutMillis(float seconds) {
    // Written as a negation so that NaN, which fails every comparison, is caught here too.
    if (!(seconds > 0)) {
        Log::warning("net: time-out " + std::to_string(seconds) + " s is not positive; the request ends at once");
        return 1;
    }
    // Capping first keeps the product within a 32-bit long: 86,400 s is 86,400,000 ms. The lower
    // bound matters for tiny values, as 0.0004 s would round to 0.
    return std::max(1L, std::lround(std::min(seconds, kLongestTimeoutSeconds) * 1000));
}

} // namespace

Transfer::Transfer(const std::string& url) : logName_(loggableUrl(url)), limit_(WebRequest::kMaxBodyBytes) {}

// Curl and the pool hold raw pointers to this object, so a running transfer must leave the pool
// before its memory goes.
Transfer::~Transfer() { cancel(); }

std::unique_ptr<Transfer> Transfer::toMemory(const std::string& url, float timeoutSeconds) {
    std::unique_ptr<Transfer> transfer(new Transfer(url));
    transfer->start(url, timeoutSeconds);
    return transfer;
}

std::unique_ptr<Transfer> Transfer::toFile(const std::string& url, float timeoutSeconds,
                                           const std::filesystem::path& destination, std::size_t maxBytes) {
    std::unique_ptr<Transfer> transfer(new Transfer(url));
    // The limit and the file must be in place before start(): configure() hands the limit to curl,
    // and accept() picks the body's target by whether file_ is set.
    transfer->limit_ = std::min(maxBytes, WebRequest::kMaxBodyBytes);
    transfer->logName_ += " to " + destination.string();
    PartFile& file = transfer->file_.emplace(destination);
    if (file.open()) transfer->start(url, timeoutSeconds);
    else transfer->end(file.error());
    return transfer;
}

std::unique_ptr<Transfer> Transfer::refused(const std::string& url, std::string error) {
    std::unique_ptr<Transfer> transfer(new Transfer(url));
    transfer->end(std::move(error));
    return transfer;
}

// Failures are not returned but recorded through end(), so the caller gets a transfer that is
// already done and carries the error.
void Transfer::start(const std::string& url, float timeoutSeconds) {
    if (url.empty()) return end("no address given");
    if (!TransferPool::initCurl()) return end("the network library cannot be used");
    easy_ = curl_easy_init();
    if (!easy_) return end("cannot make a transfer handle");
    const CURLcode code = configure(url, timeoutMillis(timeoutSeconds));
    // Every option matters, the protocol limits above all: never run half-configured.
    if (code != CURLE_OK) return end(std::string("cannot set up the transfer: ") + curl_easy_strerror(code));
    if (!TransferPool::current().add(*this)) return end("cannot start the transfer");
    Log::debug("net: GET " + logName_);
}

CURLcode Transfer::configure(const std::string& url, long timeoutMs) {
    CURLcode code = CURLE_OK;
    // After the first failure the remaining options are skipped and that code is kept.
    // curl_easy_setopt is variadic and takes each value with its own type, so numbers must be
    // passed as long or curl_off_t, not int.
    const auto set = [&](CURLoption option, auto value) {
        if (code == CURLE_OK) code = curl_easy_setopt(easy_, option, value);
    };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, WebRequest::kMaxRedirects);
    set(CURLOPT_TIMEOUT_MS, timeoutMs);
    set(CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limit_));
    set(CURLOPT_NOSIGNAL, 1L); // time-outs must not raise signals in a game process
    set(CURLOPT_ERRORBUFFER, errorBuffer_.data());
    set(CURLOPT_WRITEFUNCTION, &Transfer::onData);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    return code;
}

std::size_t Transfer::onData(char* data, std::size_t size, std::size_t count, void* self) {
    const std::size_t bytes = size * count;
    // Any other count than the one given makes curl abort the transfer with a write error.
    return static_cast<Transfer*>(self)->accept(data, bytes) ? bytes : 0;
}

bool Transfer::accept(const char* data, std::size_t size) {
    // received_ never exceeds limit_, so the subtraction cannot wrap, whereas adding size to
    // received_ might. With a limit of 100 and 90 received, 10 more bytes fit and the next single
    // byte is refused.
    if (size > limit_ - received_) {
        overLimit_ = true;
        return false;
    }
    received_ += size;
    if (file_) return file_->write(data, size);
    result_.body.insert(result_.body.end(), data, data + size);
    return true;
}

// The status must be read before end() frees the handle, and stored before errorFor() checks it.
void Transfer::finish(CURLcode code) {
    long status = 0;
    if (easy_) curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    result_.status = int(status);
    std::string error = errorFor(code);
    // The file replaces its destination only after a complete 2xx answer. A 404 yields "HTTP 404",
    // commit() is skipped and end() discards the temporary.
    if (file_ && error.empty() && !file_->commit()) error = file_->error();
    end(std::move(error));
}

// The order matters: when accept() refuses data, curl reports just a write error, so the real
// cause, the limit or the disk, is looked up first. The HTTP status counts only if the transfer
// itself worked.
std::string Transfer::errorFor(CURLcode code) const {
    // A limit that is a whole number of MiB is shown that way: 8,388,608 gives "8 MiB", but
    // 1,000,000 gives "1000000 bytes".
    if (overLimit_ || code == CURLE_FILESIZE_EXCEEDED)
        return "body larger than " + (limit_ % (std::size_t(1) << 20) == 0 ? std::to_string(limit_ >> 20) + " MiB"
                                                                             : std::to_string(limit_) + " bytes");
    if (file_ && !file_->error().empty()) return file_->error();
    if (code != CURLE_OK) {
        const std::string message = errorBuffer_[0] ? errorBuffer_.data() : curl_easy_strerror(code);
        return code == CURLE_OPERATION_TIMEDOUT ? "timed out: " + message : message;
    }
    if (result_.status < 200 || result_.status > 299) return "HTTP " + std::to_string(result_.status);
    return {};
}

void Transfer::cancel() {
    if (result_.done) return;
    // The pool needs the easy handle to detach it, so this comes before end() frees it.
    if (pool_) pool_->remove(*this);
    end("cancelled");
}

void Transfer::end(std::string error) {
    if (file_) file_->discard(); // a no-op once committed
    release();
    result_.error = std::move(error);
    result_.done = true;
    logOutcome();
}

void Transfer::release() {
    if (easy_) curl_easy_cleanup(easy_);
    easy_ = nullptr;
}

void Transfer::logOutcome() const {
    // Matches the exact text that cancel() passes to end(); if the two differ, cancellations are
    // logged as failures.
    if (result_.error == "cancelled") Log::debug("net: GET " + logName_ + " cancelled");
    else if (!result_.error.empty()) Log::warning("net: GET " + logName_ + " failed: " + result_.error);
    else Log::info("net: GET " + logName_ + ": " + std::to_string(result_.status) + ", " +
                   std::to_string(received_) + " bytes");
}

} // namespace platform::detail
