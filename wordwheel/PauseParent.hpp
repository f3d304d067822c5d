#pragma once
// The base of the letter-wheel board's settings-style pause popups: the daily-challenge layout
// and the ask-friends share button, which closes the popup at once and shares a picture of the
// puzzle.

#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/GridLayoutGroup.hpp"
#include "wordwheel_front/SettingP.hpp"

#include <string>

namespace wordwheel {

/// The board's pause popup base. Main thread only.
class PauseParent : public wordwheel_front::SettingP {
public:
    /// Set to 1 when the share button is used.
    static inline const std::string kShareUsedKey = "askyd4_0";

    int y = 0;                                   ///< the popup's height in the daily-challenge layout
    platform::Ref<platform::GameObject> dailyobj; ///< shown in the daily-challenge layout
    int sharetype = 0;                           ///< the picture theme of the share image
    platform::Ref<platform::GameObject> sharebtn; ///< the share button
    platform::Ref<platform::GameObject> coin;     ///< the coin counter
    platform::Ref<platform::GridLayoutGroup> grid; ///< the buttons' grid

    /// The share button: closes the popup at once and shares a picture of the puzzle.
    void Share();

    /// Declares the fields and the methods the buttons call.
    static void bind(platform::TypeBuilder<PauseParent>& t);

protected:
    /// The daily-challenge layout when the daily challenge is on.
    void init() override;
};

} // namespace wordwheel
