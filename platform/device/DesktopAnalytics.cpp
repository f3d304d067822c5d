#include "platform/device/DesktopAnalytics.hpp"

#include "platform/assets/Settings.hpp"
#include "platform/device/JsonLines.hpp"
#include "platform/engine/Log.hpp"

#include <string>

namespace platform {
namespace {

/// A member's text; empty when it is missing or not a string (a damaged record never throws).
std::string textMember(const nlohmann::json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

/// The journal's records of one kind, oldest first; nothing, with the reason, when it cannot be read.
std::optional<std::vector<nlohmann::json>> recordsOf(std::string_view kind, std::string& problem) {
    std::optional<std::vector<nlohmann::json>> records = JsonLines::read(DesktopAnalytics::kJournal, problem);
    if (!records) return std::nullopt;
    std::erase_if(*records, [kind](const nlohmann::json& record) { return textMember(record, "kind") != kind; });
    return records;
}

} // namespace

std::optional<std::vector<JournalEvent>> DesktopAnalytics::journalEvents(std::string& problem) {
    std::optional<std::vector<nlohmann::json>> records = recordsOf("event", problem);
    if (!records) return std::nullopt;
    std::vector<JournalEvent> events;
    for (const nlohmann::json& record : *records)
        events.push_back({textMember(record, "name"), textMember(record, "parameter"), textMember(record, "value")});
    return events;
}

std::optional<std::vector<std::string>> DesktopAnalytics::journalTokens(std::string& problem) {
    std::optional<std::vector<nlohmann::json>> records = recordsOf("attribution", problem);
    if (!records) return std::nullopt;
    std::vector<std::string> tokens;
    for (const nlohmann::json& record : *records) tokens.push_back(textMember(record, "token"));
    return tokens;
}

void DesktopAnalytics::beginCheck(std::function<void(DependencyStatus)> finish) {
    // Settings are main-thread state: read here, hand only the outcome to the worker.
    const DependencyStatus status = Settings::getBool("device.analyticsAvailable", true)
                                        ? DependencyStatus::Available
                                        : DependencyStatus::Missing;
    Log::info("analytics dependency check started");
    // Assigning a new thread first waits for the previous check.
    worker_ = std::jthread([finish = std::move(finish), status] { finish(status); });
}

void DesktopAnalytics::sendEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    Log::info("analytics event " + JsonLines::quote(name) + " " + JsonLines::quote(parameter) + "=" +
              JsonLines::quote(value));
    JsonLines::append(kJournal, {{"kind", "event"}, {"name", name}, {"parameter", parameter}, {"value", value}});
}

void DesktopAnalytics::trackAttribution(std::string_view token) {
    Log::info("attribution event " + JsonLines::quote(token));
    JsonLines::append(kJournal, {{"kind", "attribution"}, {"token", token}});
}

} // namespace platform
