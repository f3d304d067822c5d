/*
 * Fills a link label with its localised text and sizes a row of underscores to match. Each time
 * the component is enabled, both labels are measured and the ratio of their widths is rounded to a
 * count.
 */
#include "core/UnderLine.hpp"

#include "core/LanguageService.hpp"
#include "platform/engine/Log.hpp"

#include <algorithm>
#include <cmath>

namespace core {

void UnderLine::bind(platform::TypeBuilder<UnderLine>& t) {
    t.field("URL", &UnderLine::URL).field("URL_UderLine", &UnderLine::URL_UderLine).field("DicKey", &UnderLine::DicKey);
}

int UnderLine::underscoresFor(float linkWidth, float underscoreWidth) {
    // Written as negated comparisons so that NaN widths also end here.
    if (!(underscoreWidth > 0) || !(linkWidth > 0)) return 1;
    // A label can never hold more underscores than this; it also keeps the count an int.
    constexpr double kMost = 100000;
    const double ratio = std::min(double(linkWidth / underscoreWidth), kMost);
    double whole = std::floor(ratio);
    const double part = ratio - whole;
    // A ratio of 10.5 stays 10, 11.5 becomes 12 and 10.6 becomes 11.
    if (part > 0.5 || (part == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
    return whole > 1 ? int(whole) : 1;
}

void UnderLine::onEnable() {
    platform::Text* link = URL.get();
    platform::Text* line = URL_UderLine.get();
    if (!link || !line) {
        platform::Log::warning("UnderLine on " + gameObject().name() + ": link or underline label missing");
        return;
    }
    link->setText(LanguageService::Instance().GetStringByKey(DicKey, ""));
    // A single underscore is set first to measure its width; it stays when the count is 1.
    line->setText("_");
    const int n = underscoresFor(link->preferredWidth(), line->preferredWidth());
    if (n > 1) line->setText(std::string(std::size_t(n), '_'));
}

} // namespace core
