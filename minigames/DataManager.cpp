#include "minigames/DataManager.hpp"

#include "minigames/Seams.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Statics.hpp"

#include <algorithm>
#include <functional>
#include <utility>

namespace minigames {
namespace {

/// The whole word list as a set for the is-it-a-word check: open addressing over indexes into the
/// list, one flat table and no node per word, so the first load of a long list stays quick.
class WordSet {
public:
    /// Indexes every word of the list, which must outlive the set unchanged.
    void build(const std::vector<std::string>& words) {
        words_ = &words;
        std::size_t size = 16;
        while (size < 2 * words.size()) size *= 2;
        slots_.assign(size, kEmpty);
        for (std::size_t i = 0; i < words.size(); ++i) {
            std::size_t& slot = slots_[slotOf(words[i])];
            if (slot == kEmpty) slot = i;
        }
    }
    /// Whether the word is in the list.
    bool contains(std::string_view word) const { return words_ && slots_[slotOf(word)] != kEmpty; }

private:
    static constexpr std::size_t kEmpty = ~std::size_t(0);

    /// The position of the slot that holds the word, or of the empty slot where it would go.
    std::size_t slotOf(std::string_view word) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = std::hash<std::string_view>{}(word) & mask;
        while (slots_[at] != kEmpty && (*words_)[slots_[at]] != word) at = (at + 1) & mask;
        return at;
    }

    const std::vector<std::string>* words_ = nullptr;
    std::vector<std::size_t> slots_;
};

/// The store's data, reset between tests like every static of the game.
struct WordStore {
    bool wordsLoaded = false;
    std::vector<std::string> wordList;
    WordSet dictionary; // over wordList, which never changes once loaded
    std::array<std::vector<std::string>, DataManager::kGroupCount> wordListGroup;
    bool picWordsLoaded = false;
    std::vector<std::string> picWordList;
    int TailIndex = 0;
    std::optional<core::SpriteDir> picDic;
};

WordStore& store() { return platform::staticState<WordStore>(); }

/// Calls visit for each non-empty piece of a text between the separators.
template <class Visit>
void forEachPiece(std::string_view text, char separator, Visit&& visit) {
    while (!text.empty()) {
        const std::size_t at = std::min(text.find(separator), text.size());
        if (at > 0) visit(text.substr(0, at));
        text.remove_prefix(std::min(at + 1, text.size()));
    }
}

/// The non-empty lines of a text; a carriage return and a line feed each end a line.
std::vector<std::string> lines(std::string_view text) {
    std::vector<std::string> out;
    out.reserve(std::size_t(std::count(text.begin(), text.end(), '\n')) + 1);
    forEachPiece(text, '\n', [&out](std::string_view line) {
        forEachPiece(line, '\r', [&out](std::string_view word) { out.emplace_back(word); });
    });
    return out;
}

/// A uniform draw from a non-empty list.
const std::string& drawFrom(const std::vector<std::string>& list) {
    return list[std::size_t(platform::Random::range(0, int(list.size())))];
}

} // namespace

void DataManager::Init() {
    WordStore& s = store();
    if (s.wordsLoaded) return;
    s.wordsLoaded = true;
    s.wordList = lines(seam::Generalfunction_readZipTxt(kWordsResource));
    if (s.wordList.empty()) platform::Log::error("DataManager: the word list \"" + kWordsResource + "\" is missing or empty; no mini-game word can be drawn");
    s.dictionary.build(s.wordList);
    buildGroups();
}

void DataManager::InitSwipe() {
    Init();
    buildGroups();
}

void DataManager::buildGroups() {
    WordStore& s = store();
    for (auto& group : s.wordListGroup) group.clear();
    int skipped = 0;
    for (int i = 0; i < PoolSize(); ++i) {
        const std::string& word = s.wordList[std::size_t(i)];
        const int k = int(word.size()) - kShortestWord;
        if (k >= 0 && k < kGroupCount) s.wordListGroup[std::size_t(k)].push_back(word);
        else ++skipped;
    }
    if (skipped > 0) {
        platform::Log::warning("DataManager: " + std::to_string(skipped) + " of the first words of \"" + kWordsResource +
                               "\" are not 3 to 7 letters long; they are never drawn");
    }
}

void DataManager::InitPicWord() {
    WordStore& s = store();
    if (!s.picWordsLoaded) {
        s.picWordsLoaded = true;
        s.picWordList = lines(platform::Resources::loadText(kPicWordResource));
        if (s.picWordList.empty()) platform::Log::error("DataManager: the picture words \"" + kPicWordResource + "\" are missing or empty");
        s.TailIndex = int(s.picWordList.size()) - 1;
    }
    if (!s.picDic) {
        std::optional<core::SpriteListAsset> asset = core::SpriteListAsset::load(kPicturesAsset);
        if (!asset) asset.emplace();
        asset->Init();
        s.picDic = std::move(asset->nameSpriteDir);
    }
}

const std::vector<std::string>& DataManager::WordList() { return store().wordList; }

bool DataManager::IsWord(std::string_view word) {
    return store().dictionary.contains(word);
}

int DataManager::PoolSize() { return std::min(kPoolSize, int(store().wordList.size())); }

std::optional<std::string> DataManager::RandWord() {
    if (PoolSize() == 0) {
        platform::Log::error("DataManager: no word to draw: the word list is empty");
        return std::nullopt;
    }
    return store().wordList[std::size_t(platform::Random::range(0, PoolSize()))];
}

std::optional<std::string> DataManager::RandWordLimit() {
    std::vector<const std::vector<std::string>*> filled;
    for (const auto& group : store().wordListGroup) {
        if (!group.empty()) filled.push_back(&group);
    }
    if (filled.empty()) {
        platform::Log::error("DataManager: no word to draw: the word list has no word of 3 to 7 letters");
        return std::nullopt;
    }
    return drawFrom(*filled[std::size_t(platform::Random::range(0, int(filled.size())))]);
}

std::vector<std::string> DataManager::RandWordList(int len, int num) {
    const std::vector<std::string>* group = groupOf(len);
    if (!group || group->empty()) {
        platform::Log::error("DataManager: no word of " + std::to_string(len) + " letters to draw");
        return {};
    }
    std::vector<std::string> words;
    for (int i = 0; i < num; ++i) words.push_back(drawFrom(*group));
    return words;
}

const std::vector<std::string>* DataManager::groupOf(int len) {
    const int k = len - kShortestWord;
    return k >= 0 && k < kGroupCount ? &store().wordListGroup[std::size_t(k)] : nullptr;
}

std::optional<std::string> DataManager::RnadPicWord() {
    WordStore& s = store();
    if (s.picWordList.empty()) {
        platform::Log::error("DataManager: no picture word to draw");
        return std::nullopt;
    }
    // The drawn word moves behind the undrawn part, so a round never repeats a word.
    const int r = s.TailIndex > 0 ? platform::Random::range(0, s.TailIndex) : 0;
    std::string word = s.picWordList[std::size_t(r)];
    std::swap(s.picWordList[std::size_t(r)], s.picWordList[std::size_t(s.TailIndex)]);
    if (--s.TailIndex <= 0) s.TailIndex = int(s.picWordList.size()) - 1;
    return word;
}

platform::SpriteRef DataManager::Pic(std::string_view name) {
    const auto& dic = store().picDic;
    if (!dic) return nullptr;
    const auto found = dic->find(name);
    return found == dic->end() ? nullptr : found->second;
}

} // namespace minigames
