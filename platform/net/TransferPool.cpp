#include "platform/net/TransferPool.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/net/Transfer.hpp"

#include <algorithm>
#include <memory>
#include <string>

namespace platform::detail {
namespace {

struct PoolState {
    std::unique_ptr<TransferPool> pool; // replacing it cancels whatever still runs
};

PoolState& state() { return staticState<PoolState>(); }

} // namespace

bool TransferPool::initCurl() {
    // Once per process and never undone: libcurl's global state outlives every test's statics.
    static const bool ready = [] {
        const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (code != CURLE_OK) {
            Log::error(std::string("net: libcurl cannot start: ") + curl_easy_strerror(code));
            return false;
        }
        // Logging here also makes the log outlive the pool at exit, which logs while cancelling.
        Log::debug(std::string("net: ") + curl_version());
        return true;
    }();
    return ready;
}

TransferPool& TransferPool::current() {
    auto& pool = state().pool;
    if (!pool) pool = std::make_unique<TransferPool>();
    return *pool;
}

TransferPool* TransferPool::existing() { return state().pool.get(); }

TransferPool::TransferPool() : multi_(initCurl() ? curl_multi_init() : nullptr) {
    if (!multi_) Log::error("net: cannot make the transfer pool; requests fail");
}

TransferPool::~TransferPool() {
    // cancel() takes each transfer out of running_.
    while (!running_.empty()) running_.back()->cancel();
    if (multi_) curl_multi_cleanup(multi_);
}

bool TransferPool::add(Transfer& transfer) {
    if (!multi_ || curl_multi_add_handle(multi_, transfer.handle()) != CURLM_OK) return false;
    running_.push_back(&transfer);
    transfer.setPool(this);
    return true;
}

void TransferPool::remove(Transfer& transfer) {
    const auto it = std::find(running_.begin(), running_.end(), &transfer);
    if (it == running_.end()) return;
    curl_multi_remove_handle(multi_, transfer.handle());
    running_.erase(it);
    transfer.setPool(nullptr);
}

void TransferPool::perform() {
    if (running_.empty()) return;
    int stillRunning = 0;
    const CURLMcode code = curl_multi_perform(multi_, &stillRunning);
    if (code != CURLM_OK) Log::error(std::string("net: transfers stalled: ") + curl_multi_strerror(code));
    collectFinished();
}

void TransferPool::collectFinished() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The message dies with the removal below: copy what it says first.
        const CURLcode result = message->data.result;
        Transfer* transfer = find(message->easy_handle);
        if (!transfer) continue;
        remove(*transfer);
        transfer->finish(result);
    }
}

Transfer* TransferPool::find(CURL* handle) const {
    const auto it = std::find_if(running_.begin(), running_.end(),
                                 [handle](const Transfer* t) { return t->handle() == handle; });
    return it == running_.end() ? nullptr : *it;
}

} // namespace platform::detail
