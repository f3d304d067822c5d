#pragma once
// The definition panel "DictionaryPanl": a word (its letters still to find shown as stars) over
// its parts of speech, those with the most meanings first, each meaning cleaned for display and,
// once the word is fully found (or the level is solved), with its example sentences.

#include "core/tanchuang.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"
#include "wordwheel/DictionaryValue.hpp"

#include <string>
#include <vector>

namespace wordwheel {

/// The panel's statics, in one resettable block.
struct DictionaryPanlState {
    bool finish = false;
    bool IsLevelFinish = false;
    std::string str;
    std::vector<int> alist;
};

/// The definition panel popup. Main thread only.
class DictionaryPanl : public core::tanchuang {
    static DictionaryPanlState& state() { return platform::staticState<DictionaryPanlState>(); }

public:
    /// The popup's template name.
    static inline const std::string kTemplate = "DictionaryPanl";
    /// What stands for a letter still to find.
    static inline const std::string kHiddenLetter = "★";
    /// Seconds the scroll view ignores drags after it fills, while the panel scales in.
    static constexpr float kScrollHold = 0.3f;

    /// The word label.
    platform::Ref<platform::Text> word;
    /// The list of part-of-speech rows.
    platform::Ref<platform::GameObject> content;
    /// One part-of-speech row (`wordtype`).
    platform::TemplateRef wordtran;
    /// The scroll view over the rows.
    platform::Ref<platform::ScrollRect> scr;

    /// The shown word is fully found: its examples show.
    static inline bool& finish = state().finish;
    /// The after-level pager is open: examples show whatever is found.
    static inline bool& IsLevelFinish = state().IsLevelFinish;
    /// The shown word.
    static inline std::string& str = state().str;
    /// The indexes (from 0) of the shown word's letters still to find.
    static inline std::vector<int>& alist = state().alist;

    /// Remembers the word and its hidden letters and opens the panel.
    static void Open(const std::string& word, const std::vector<int>& hidden);
    /// The word with each hidden letter shown as a star.
    static std::string shownWord(const std::string& word, const std::vector<int>& hidden);
    /// The parts of speech in the order shown: by an exchange pass, the parts with more meanings first.
    static std::vector<const meanP*> orderParts(const std::vector<meanP>& parts);
    /// Fills a list with one row per part of speech of the word (none without a definition).
    static void buildRows(platform::GameObject& list, const platform::Template& row, const std::string& word);
    /// Shows only the lines (those with a canvas group) that lie wholly inside the scroll view: nothing else clips them.
    static void clipToView(const platform::ScrollRect* view);
    /// Switches a scroll view off now and on again after kScrollHold seconds.
    static void holdScroll(platform::Component& owner, platform::ScrollRect* view);
    /// Click sound and the close animation.
    void guan();
    /// The back key closes the panel.
    void tyback() override { guan(); }

    /// Lists the fields and the close button's operation.
    static void bind(platform::TypeBuilder<DictionaryPanl>& t);

protected:
    void onEnable() override;
    void start() override;
    void update() override { clipToView(scr.get()); }
    void callback() override;
};

} // namespace wordwheel
