#pragma once
// The English word definitions the letter-wheel game sells: read once from the zipped resource
// "nimbo" (a JSON array of word entries) into a table keyed by word. An English board starts the
// read on a worker thread as it sets up, so the 2 MB of JSON (30 ms) never hold up a frame; a
// look-up before that read is done waits for what is left of it.

#include "platform/engine/Statics.hpp"
#include "platform/formats/JsonRecord.hpp"

#include <future>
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

/// A read of the archive off the main thread: the table, or why there is none.
struct DefinitionRead {
    DefinitionTable table;
    std::string problem; ///< empty when the table was read
};

/// The definitions table, in one resettable block (empty at process start).
struct DictionaryValueState {
    DefinitionTable value;
    bool read = false; ///< whether the archive was read (or found unreadable) already
    std::future<DefinitionRead> pending; ///< the read under way on a worker thread, if any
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

    /// Replaces the table with the archive's entries now; empty (logged) when it cannot be read.
    static void init();
    /// Starts reading the archive on a worker thread, unless it was read or is being read.
    static void prepare();
    /// The parts of speech of a word, or null when it has no entry (the case must match). The
    /// first call takes the prepared table (waiting for what is left of its read) or reads the
    /// archive itself.
    static const std::vector<meanP>* getV(const std::string& key);
    /// The archive's bytes read into a table: the work of the worker thread (no shared state).
    static DefinitionRead parse(std::vector<std::uint8_t> zipped, const std::string& password);
};

} // namespace wordwheel
