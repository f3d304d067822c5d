#pragma once
// The chapter names of the current language and the fixed layout that groups the levels into
// chapters (packs): which levels a chapter holds and which chapter a level belongs to.

#include "platform/engine/Statics.hpp"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wordwheel {

/// The chapter reader's values, in one resettable block (empty at process start).
struct ReadChapterState {
    std::vector<std::string> pagename;
    std::vector<std::string> packname;
    std::optional<std::string> sr;
};

/// Chapter names and pack ranges. Static only; main thread.
class ReadChapter {
    static ReadChapterState& state() { return platform::staticState<ReadChapterState>(); }

public:
    ReadChapter() = delete;

    /// The page names (line 0 of the chapter file).
    static inline std::vector<std::string>& pagename = state().pagename;
    /// The chapter names in chapter order.
    static inline std::vector<std::string>& packname = state().packname;
    /// The chapter file text of the current language; none until loaded.
    static inline std::optional<std::string>& sr = state().sr;
    /// The chapter file's resource path by language index.
    static const std::array<std::string, 17> Langue;

    /// Reloads the names from sr (loading the current language's file when none is held), then the wheel sizes.
    static void read();
    /// Fills Maxletter of the shared state: the largest wheel of each chapter's levels.
    static void GuanWordMaxL();
    /// {first level index, level count} of chapter n.
    static std::pair<int, int> packValue(int n);
    /// Sets Pack of the shared state to the chapter of level guan (-1: the stored finished count).
    static void packNow(int guan);
    /// Whether level index n is the last of its chapter.
    static bool packFinish(int n);
    /// {levels done, level count} of chapter n from the stored finished count.
    static std::pair<int, int> packProgress(int n);
};

} // namespace wordwheel
