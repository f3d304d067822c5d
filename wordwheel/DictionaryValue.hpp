#pragma once
// The English word definitions the letter-wheel game sells: read once, when a definition is
// first asked for, from the zipped resource "nimbo" (a JSON array of word entries) into a table
// keyed by word.

#include "platform/engine/Statics.hpp"
#include "platform/formats/JsonRecord.hpp"

#include <string>
#include <unordered_map>
#include <vector>

namespace wordwheel {

/// One meaning: the meaning first, then its example sentences.
struct meanA {
    /// The meaning, then its examples.
    std::vector<std::string> meanAndex;

    /// The JSON keys are the field names.
    static void fields(platform::RecordFields<meanA>& f) { f.field("meanAndex", &meanA::meanAndex); }
};

/// One part of speech of a word with its meanings.
struct meanP {
    /// The part-of-speech label, shown unchanged.
    std::string type;
    /// The meanings under it.
    std::vector<meanA> mean;

    /// The JSON keys are the field names.
    static void fields(platform::RecordFields<meanP>& f) { f.field("type", &meanP::type).field("mean", &meanP::mean); }
};

/// One word entry of the archive.
struct wordmean {
    /// The word, written as in the level word lists (the lookup key).
    std::string word;
    /// The word's parts of speech.
    std::vector<meanP> meanPart;

    /// The JSON keys are the field names.
    static void fields(platform::RecordFields<wordmean>& f) {
        f.field("word", &wordmean::word).field("meanPart", &wordmean::meanPart);
    }
};

/// The whole archive, the array wrapped under "item".
struct wordarr {
    /// Every word entry, in file order.
    std::vector<wordmean> item;

    /// The JSON keys are the field names.
    static void fields(platform::RecordFields<wordarr>& f) { f.field("item", &wordarr::item); }
};

/// Parts of speech by word.
using DefinitionTable = std::unordered_map<std::string, std::vector<meanP>>;

/// The definitions table, in one resettable block (empty at process start).
struct DictionaryValueState {
    DefinitionTable value;
    bool read = false; ///< whether the archive was read (or found unreadable) already
};

/// The word definitions. Static only; main thread.
class DictionaryValue {
    static DictionaryValueState& state() { return platform::staticState<DictionaryValueState>(); }

public:
    DictionaryValue() = delete;

    /// The resource that holds the definitions.
    static inline const std::string kArchive = "nimbo";

    /// Parts of speech by word (exact case), filled by init() or the first getV().
    static inline DefinitionTable& value = state().value;

    /// Replaces the table with the archive's entries; empty (logged) when it cannot be read.
    static void init();
    /// The parts of speech of a word, or null when it has no entry (the case must match). The
    /// first call reads the archive (2 MB of JSON, 30 ms), so start-up does not.
    static const std::vector<meanP>* getV(const std::string& key);
};

} // namespace wordwheel
