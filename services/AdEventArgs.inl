#pragma once

#include "platform/engine/Log.hpp"

namespace services {

template <class Data>
void raiseAdEvent(const char* logLine, AdEvent<Data>& event, const void* sender, const Data& data) {
    if (logLine) platform::Log::info(logLine);
    event.raise(sender, data);
}

} // namespace services
