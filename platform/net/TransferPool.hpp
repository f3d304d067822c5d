#pragma once
// The libcurl multi handle and the transfers it runs.

#include <curl/curl.h>

#include <cstddef>
#include <vector>

namespace platform::detail {

class Transfer;

/// Runs transfers on one multi handle. Destroying the pool (resetStatics() does) cancels every
/// transfer still running in it.
class TransferPool {
public:
    /// Initialises libcurl once per process; false (logged) when it cannot be used.
    static bool initCurl();
    /// The pool of the current static state, made on first use.
    static TransferPool& current();
    /// The pool of the current static state, or null when none was made.
    static TransferPool* existing();

    /// Makes the multi handle (logged when it cannot; every transfer then fails to start).
    TransferPool();
    /// Cancels every transfer still running and frees the multi handle.
    ~TransferPool();
    TransferPool(const TransferPool&) = delete;
    TransferPool& operator=(const TransferPool&) = delete;

    /// Starts running the transfer; false when the multi handle refuses it.
    bool add(Transfer& transfer);
    /// Stops running the transfer (it keeps its easy handle).
    void remove(Transfer& transfer);
    /// Moves every transfer on as far as it can without waiting, and finishes those that ended.
    void perform();
    /// Number of running transfers.
    std::size_t size() const { return running_.size(); }

private:
    void collectFinished();
    Transfer* find(CURL* handle) const;

    CURLM* multi_ = nullptr;
    std::vector<Transfer*> running_;
};

} // namespace platform::detail
