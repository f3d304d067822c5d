// Arbitrary bytes as a strategy configuration download: never a crash; a configuration that is
// accepted holds both root records, writes back to a text that reads back the same; and the
// readers of its text-encoded values take whatever the server (or the bytes) put in them.

#include "core/ConfigClass.hpp"
#include "platform/formats/DateTime.hpp"
#include "platform/formats/JsonRecord.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

/// Every reader of text-encoded values on one text, as a country list, number list and date range.
void readTextValue(std::string_view text) {
    static const platform::DateTime day = *platform::DateTime::fromParts(2024, 6, 15);
    (void)core::splitList(text);
    (void)core::parseIntList(text);
    (void)core::countryListContains(text, "in");
    (void)core::countryListMatches(text, "in");
    (void)core::countryItemsMatch(text, "in");
    (void)core::testPeriodOff(text, core::OffSwitch::AnyCase);
    (void)core::testPeriodOff(text, core::OffSwitch::UpperCaseOnly);
    (void)core::inDateRange(text, day);
}

void checkAccepted(const core::ConfigClass& config) {
    const std::string written = platform::toJson(config);
    const auto again = core::ConfigClass::parse(written, "fuzz again");
    if (!again || platform::toJson(*again) != written) __builtin_trap();

    const core::StrategyBean& s = config.Strategies;
    for (int n = -1; n <= 17; ++n) {
        (void)config.Update.Popup.Title.getValue(n);
        (void)s.AskFriends_words.getValue(n);
        (void)s.SpecialOffer.getValue(n);
        (void)s.Special_Offer_LargePayUser.getValue(n);
    }
    for (std::string_view text : {std::string_view(s.RemoveADS.Nomal.Level), std::string_view(s.RemoveADS.TestDate),
                                  std::string_view(s.FullScreenADS.TestCountry), std::string_view(s.FullScreenADS.TestTime),
                                  std::string_view(s.SpecialWord.TestTime), std::string_view(s.Test_FullADS.TestLevelRange),
                                  std::string_view(s.zTest_Words_V5_1)})
        readTextValue(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    readTextValue(text.substr(0, 256));
    const auto parsed = core::ConfigClass::parse(text, "fuzz");
    if (parsed) checkAccepted(*parsed);
    return 0;
}
