/*
 * Turns one typed entry into a change of test state. The button handler takes the text, empties
 * the field and picks a path: a number that is not negative goes to applyNumber, other numbers are
 * refused, and text that does not parse goes to applyCountry. Both paths write to the store or
 * call into core, so the component itself keeps nothing between presses.
 */
#include "services/cheluetest.hpp"

#include "services/Seams.hpp"
#include "services/testEvent.hpp"

#include "core/NewCelue.hpp"
#include "core/ShareClass.hpp"
#include "core/scjinbi.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/formats/TextFormat.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Text.hpp"

namespace services {
namespace {

using core::ShareClass;
using platform::Prefs;

/// The text without blanks around it.
std::string trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Blank text must return here: substr throws when it is given npos as its start.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

} // namespace

void cheluetest::bind(platform::TypeBuilder<cheluetest>& b) {
    b.field("t", &cheluetest::t).method("button", &cheluetest::button);
}

void cheluetest::button() {
    // Coins, progress and the country groups are for testers: a player's build never changes them here.
    if (!ShareClass::TestMode) {
        platform::Log::warning("cheluetest: test mode is off; the test input is ignored");
        return;
    }
    if (!t) return;
    const std::string text = trimmed(t->text());
    t->setText("");
    const std::optional<int> number = platform::TextFormat::parseInt(text);
    if (!number) {
        applyCountry(text);
        return;
    }
    // The remainder tests in applyNumber rely on this: -7 % 2 is -1 in C++, so a negative odd
    // number would pass for an even one.
    if (*number < 0) {
        platform::Log::warning("cheluetest: negative numbers are refused: " + std::to_string(*number));
        return;
    }
    applyNumber(*number);
}

void cheluetest::applyNumber(int number) {
    // 300 adds 300 coins. 0 is a multiple of 100 too, so progress can't be set to 0, 100, 200 and
    // so on.
    if (number % 100 == 0) {
        core::scjinbi::bucAddcoin(number);
        return;
    }
    // 37 goes under the two Cross_ keys, 42 under the other two.
    const bool odd = number % 2 == 1;
    Prefs::setInt(ShareClass::currentKey(odd ? ShareClass::Cross_NowlArr : ShareClass::NowlArr), number);
    Prefs::setInt(ShareClass::currentKey(odd ? ShareClass::Cross_FinishnumArr : ShareClass::FinishnumArr), number);
}

void cheluetest::applyCountry(const std::string& text) {
    const std::string country = platform::Unicode::toLower(text);
    Prefs::setString(kCountryKey, country);
    testEvent::Gaevent("国家:" + country);
    // Removed for every country, so a group drawn for "in" does not outlive a change to another
    // one.
    Prefs::deleteKey("discounttype4_6");
    // One draw serves two groups: 47 gives 47 % 3 = 2 and, for "in", 47 % 2 = 1.
    const int r = platform::Random::range(0, 100);
    core::NewCelue* celue = core::NewCelue::single;
    if (celue && celue->IsTestWordContry()) Prefs::setInt("wordtest5_1", r % 3);
    if (country == "in") {
        Prefs::deleteKey("discounthinttime4_4");
        Prefs::setInt("discounttype4_6", r % 2);
    }
    if (country == "ca" || country == "gb") Prefs::setInt("testluckwheel4_7", platform::Random::range(0, 1000) % 2);
    if (core::NewCelue::IsTestDailyContry()) Prefs::setInt("dailytype4_7", platform::Random::range(0, 1000) % 2);
    if (celue) celue->TestMode5_0();
    else platform::Log::warning("cheluetest: no strategy interpreter; the test groups are not drawn again");
}

} // namespace services
