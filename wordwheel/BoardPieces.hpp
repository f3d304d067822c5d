#pragma once
// The driver of scene "BoardPieces": one level of the current language laid out with the real
// board pieces (cells from the pool, keys on their circle, the preview and the trail), so the
// pieces can be seen and swiped before the board loop exists. Releasing the finger drops the
// selection; nothing judges the word.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <functional>
#include <string>
#include <vector>

namespace wordwheel {

class KeyParent;
class ValueParent;
class xsTextP;

/// Lays out level `level` of the current language when it starts and drops the swipe on release.
class BoardPieces : public platform::Component {
public:
    /// Index of the level shown (the first one searched when wheelSize is set).
    int level = 0;
    /// When above 0: the first level from `level` on whose wheel has this many letters is shown.
    int wheelSize = 0;
    /// Radius of the key circle.
    int radius = 240;
    /// How many of the shortest answer words are shown as found.
    int foundWords = 1;
    /// The board's word preview.
    platform::Ref<xsTextP> preview;

    /// The keys placed, in slot order.
    const std::vector<platform::Ref<KeyParent>>& placedKeys() const { return keys_; }
    /// The answer words, sorted as the board sorts them.
    const std::vector<std::string>& words() const { return words_; }

    /// Lists the fields.
    static void bind(platform::TypeBuilder<BoardPieces>& t);

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    int chooseLevel_() const;
    void layCells_();
    void placeKeys_(const std::string& letters);
    void release_();

    std::vector<std::string> words_;
    std::vector<platform::Ref<KeyParent>> keys_;
    std::function<xsTextP*()> boardPreview_; // the running board's preview, given back when the harness ends
};

} // namespace wordwheel
