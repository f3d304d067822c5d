#pragma once
// The data the ad listener proxies' events carry, and the event type they raise.

#include "platform/engine/Event.hpp"

#include <string>

namespace services {

/// Data of an ad event; the events without content share one empty object.
struct AdEventArgs {
    virtual ~AdEventArgs() = default;
    /// The shared empty data.
    static const AdEventArgs& Empty() {
        static const AdEventArgs empty;
        return empty;
    }
};

/// Data of an ad that started showing.
struct AdLoadedEventArgs : AdEventArgs {
    std::string Source;  ///< the ad source the SDK names
    std::string Id;      ///< the id the SDK names with it
};

/// Data of a failed native ad.
struct AdErrorEventArgs : AdEventArgs {
    std::string ErrorMsg;  ///< the SDK's message
};

/// An event of a proxy: handlers hear the sender (the proxy) and the data. Handlers run on the
/// SDK's thread; a handler whose removal has returned is never called again.
template <class Data = AdEventArgs>
using AdEvent = platform::Event<const void*, const Data&>;

/// Writes the proxy's log line (when it has one), then raises the event with the proxy as sender.
template <class Data>
void raiseAdEvent(const char* logLine, AdEvent<Data>& event, const void* sender, const Data& data);

} // namespace services

#include "services/AdEventArgs.inl"
