#include "services/LogView.hpp"

#include "platform/engine/Log.hpp"

#include <string>

namespace services {

void LogView::LogMsg(std::string_view text) { platform::Log::info(std::string(kDebugMark) + std::string(text)); }

void LogView::LogReport(std::string_view event, std::string_view key, std::string_view value) {
    platform::Log::info("[" + std::string(kReportMark) + "] <" + std::string(event) + "> { " + std::string(key) + ":" +
                        std::string(value) + " }");
}

} // namespace services
