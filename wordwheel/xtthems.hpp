#pragma once
// The board's swiped-word strip: it spells the current swipe with the key pictures of its
// letters, 90 units apart and centred on the strip's starting place.

#include "wordwheel/xsTextP.hpp"

#include <string>

namespace wordwheel {

/// The themed swiped-word strip.
class xtthems : public xsTextP {
public:
    /// Distance between two neighbouring letters.
    static constexpr float kLetterStep = 90.0f;
    /// The strip's width beyond its letters.
    static constexpr float kStripMargin = 30.0f;
    /// The strip's height.
    static constexpr float kStripHeight = 100.0f;
    /// The letters' anchored y.
    static constexpr float kLetterY = -3.0f;

    /// Puts every letter in use directly under this object, where they keep showing while they fly.
    void moveRedy() override;
    /// Shows the strip and spells the letters of the selected keys, in selection order.
    void gengxingtext() override;
    /// Spells a given word with the same layout.
    void Texttest(const std::string& Tstr) override;
    /// Pools the letters in use and lays out one letter picture per letter of `word`.
    void startReady(const std::string& word);

    /// Lists the operations files bind.
    static void bind(platform::TypeBuilder<xtthems>& t);

private:
    void spell_(const std::string& word);
};

} // namespace wordwheel
