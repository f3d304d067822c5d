#include "wordwheel/DictionaryValue.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/engine/Log.hpp"
#include "platform/formats/ZipArchive.hpp"
#include "wordwheel/ZipCompress.hpp"

#include <utility>

namespace wordwheel {
namespace {

/// Keeps a finished read in the table, or logs why there is none.
void take(DefinitionRead read) {
    DictionaryValue::value = std::move(read.table);
    if (!read.problem.empty()) platform::Log::warning("DictionaryValue: " + read.problem + "; no word has one");
}

} // namespace

DefinitionRead DictionaryValue::parse(std::vector<std::uint8_t> zipped, const std::string& password) {
    DefinitionRead read;
    if (zipped.empty()) {
        read.problem = "no definitions in \"" + kArchive + "\"";
        return read;
    }
    auto text = platform::ZipArchive::readText(zipped, password, kArchive);
    if (!text || text->empty()) {
        read.problem = "no definitions in \"" + kArchive + "\"";
        return read;
    }
    auto parsed = platform::parseRecord<wordarr>("{\"item\":" + *text + "}", kArchive);
    if (!parsed) {
        read.problem = "\"" + kArchive + "\" is not a list of definitions (" + parsed.error().message + ")";
        return read;
    }
    // A word listed twice keeps its later listing.
    for (wordmean& entry : parsed->item) read.table[std::move(entry.word)] = std::move(entry.meanPart);
    return read;
}

void DictionaryValue::init() {
    DictionaryValueState& s = state();
    if (s.pending.valid()) s.pending.wait(); // a read under way must not overwrite this one
    s.pending = {};
    s.read = true;
    value.clear();
    take(parse(platform::Resources::loadBytes(kArchive), platform::Settings::getString(ZipCompress::kPasswordSetting)));
}

void DictionaryValue::prepare() {
    DictionaryValueState& s = state();
    if (s.read || s.pending.valid()) return;
    // The resources and settings are read here, on the main thread; the worker only parses.
    s.pending = std::async(std::launch::async, &DictionaryValue::parse, platform::Resources::loadBytes(kArchive),
                           platform::Settings::getString(ZipCompress::kPasswordSetting));
}

const std::vector<meanP>* DictionaryValue::getV(const std::string& key) {
    DictionaryValueState& s = state();
    if (s.pending.valid()) {
        s.read = true;
        take(s.pending.get());
    }
    if (!s.read) init();
    const auto found = value.find(key);
    return found == value.end() ? nullptr : &found->second;
}

} // namespace wordwheel
