#pragma once
// The board's answer cell: its letter is the key picture of the letter, drawn faint when a hint
// revealed it and solid once its word is found; its burst hides while a popup dims the board.

#include "wordwheel/ValueParent.hpp"

#include <string>

namespace wordwheel {

/// The themed answer cell.
class Vthemes : public ValueParent {
public:
    /// The theme's bright glow opacity.
    static constexpr float kThemeFade = 0.5f;
    /// The theme's cell art side, against which markers are scaled.
    static constexpr float kThemeArtSide = 190.0f;

    /// The letter picture.
    platform::Ref<platform::Image> valueim;

    /// Shows the frame when n is not 0, hides it when n is 0.
    void kuanforyd(int n) override;
    /// Draws the letter str in the look of state type; a Filling cell keeps its look and letter.
    void setValue(const std::string& str, int type) override;
    /// The dim panel was shown (flag) or hidden: the burst shows only without it, until the level is solved.
    void ClosePs(bool flag);

    /// Lists the field and the operations files bind.
    static void bind(platform::TypeBuilder<Vthemes>& t);

protected:
    void awake() override;
    void onDestroy() override;
};

} // namespace wordwheel
