// Reading shipped and downloaded data: a zipped level list unpacked and cut into lines, and a
// configuration document read into records.

#include "platform/engine/Log.hpp"
#include "platform/formats/JsonRecord.hpp"
#include "platform/formats/ZipArchive.hpp"
#include "platform/formats/ZipWriter.hpp"
#include "tests/platform/formats/SampleConfig.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

const char* const kPassword = "s3cret42x";

/// A level list of this many lines like "abcdefg-bad;bed;cab;dab;fed;gab": seven sorted wheel
/// letters, then six three-letter words spelled with them.
std::string levelList(int lines) {
    // The seed is fixed, so each call with the same line count builds the same text and runs stay
    // comparable.
    std::uint32_t state = 7;
    // Unsigned overflow wraps and is part of the generator. The result comes from the high 16
    // bits, since the low bits of such a sequence repeat after short cycles. The range must not be
    // 0.
    auto next = [&state](std::uint32_t range) {
        state = state * 1664525u + 1013904223u;
        return (state >> 16) % range;
    };
    std::string text;
    for (int i = 0; i < lines; ++i) {
        std::string wheel;
        // Letters already on the wheel are drawn again, so the seven are distinct.
        while (wheel.size() < 7) {
            const char letter = char('a' + next(26));
            if (wheel.find(letter) == std::string::npos) wheel += letter;
        }
        std::sort(wheel.begin(), wheel.end());
        text += wheel + '-';
        for (int word = 0; word < 6; ++word) {
            if (word) text += ';';
            // Letters are drawn with replacement, so a word may use one wheel letter twice.
            for (int k = 0; k < 3; ++k) text += wheel[next(7)];
        }
        text += "\r\n";
    }
    return text;
}

/// The text cut at carriage returns and line feeds, empty lines dropped.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The loop runs one step past the end, which closes a last line that has no line break. For
    // "ab\r\ncd", i = 2 adds "ab", i = 3 finds an empty piece and only moves start to 4, and i = 6
    // adds "cd".
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
        if (i > start) lines.emplace_back(text.substr(start, i - start));
        start = i + 1;
    }
    return lines;
}

void unzipLevelList(benchmark::State& state) {
    platform::Log::setConsole(false);
    platform::ZipWriter writer(kPassword, platform::ZipEncryption::ZipCrypto);
    writer.addFile("en_levelword.txt", levelList(3000));
    // A failed build becomes an empty archive, which shows up in the line count checked after the
    // loop.
    const std::vector<std::uint8_t> archive = writer.build().value_or(std::vector<std::uint8_t>{});
    std::size_t lines = 0;
    for (auto _ : state) {
        const auto list = splitLines(platform::ZipArchive::text(archive, kPassword, "levels"));
        lines = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    if (lines != 3000) state.SkipWithError("the list did not unpack to 3000 lines");
    state.counters["archiveBytes"] = double(archive.size());
}
BENCHMARK(unzipLevelList)->Unit(benchmark::kMicrosecond);

void parseConfiguration(benchmark::State& state) {
    platform::Log::setConsole(false);
    // The text is made once before the loop, so only the parsing is timed.
    const std::string text = platform::toJson(platform::test::filledConfig(100));
    std::size_t groups = 0;
    for (auto _ : state) {
        auto config = platform::parseRecord<platform::test::SampleConfig>(text, "config");
        // A failed parse counts as 0 groups, which the check after the loop turns into an error.
        groups = config ? config->Strategies.size() : 0;
        benchmark::DoNotOptimize(config);
    }
    if (groups != 100) state.SkipWithError("the configuration did not read");
    state.counters["textBytes"] = double(text.size());
}
BENCHMARK(parseConfiguration)->Unit(benchmark::kMicrosecond);

void writeConfiguration(benchmark::State& state) {
    const platform::test::SampleConfig config = platform::test::filledConfig(100);
    // Each pass writes the same record, built before the loop, into a new result.
    for (auto _ : state) benchmark::DoNotOptimize(platform::toJson(config));
}
BENCHMARK(writeConfiguration)->Unit(benchmark::kMicrosecond);

} // namespace
