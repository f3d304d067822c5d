#include "wordwheel/DictionaryValue.hpp"

#include "platform/engine/Log.hpp"
#include "wordwheel/Generalfunction.hpp"

namespace wordwheel {

void DictionaryValue::init() {
    state().read = true;
    value.clear();
    const std::string text = Generalfunction::readZipTxt(kArchive);
    if (text.empty()) {
        platform::Log::warning("DictionaryValue: no definitions in \"" + kArchive + "\"; no word has one");
        return;
    }
    auto parsed = platform::parseRecord<wordarr>("{\"item\":" + text + "}", kArchive);
    if (!parsed) {
        platform::Log::warning("DictionaryValue: \"" + kArchive + "\" is not a list of definitions (" +
                               parsed.error().message + "); no word has one");
        return;
    }
    // A word listed twice keeps its later listing.
    for (wordmean& entry : parsed->item) value[std::move(entry.word)] = std::move(entry.meanPart);
}

const std::vector<meanP>* DictionaryValue::getV(const std::string& key) {
    if (!state().read) init();
    const auto found = value.find(key);
    return found == value.end() ? nullptr : &found->second;
}

} // namespace wordwheel
