#pragma once
// The picture family's star-rating popup, a copy of its template popped in over the popup mask.
// The player taps stars, then the rate button: five stars (or none touched) lead to the app's store
// page, one to four only record the answer, and a choice of none makes the window shake. Any
// answer stores "AlreadyRate" = 1, after which the picture game stops asking.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"

#include <string>
#include <vector>

namespace core {

/// The rating popup. Main thread only.
class Rate : public platform::Component {
public:
    /// Stored: 1 once the player has answered.
    static inline const std::string kAlreadyRateKey = "AlreadyRate";
    /// Seconds of a star's pop.
    static constexpr float kStarPopSeconds = 0.15f;
    /// Seconds of the window's shake.
    static constexpr float kShakeSeconds = 0.2f;
    /// Units the window swings to each side.
    static constexpr float kShakeUnits = 5;
    /// Seconds of one swing of the shake.
    static constexpr float kSwingSeconds = 0.05f;

    /// The stars, left to right.
    std::vector<platform::Ref<platform::Image>> stars;
    /// The window that shakes.
    platform::Ref<platform::GameObject> panel;
    /// The chosen number of stars; 5 until a star is tapped.
    int rate = 5;
    /// A shake is running.
    bool isBounce = false;

    /// Records the answer and opens the app's store page (also the settings panel's rate button).
    static void rateInStore();

    /// A star's tap: n stars chosen and shown.
    void OnClickStar(int n);
    /// Lights the first n stars, popping those that were off.
    void RatePoint(int n);
    /// The rate button: shakes without a choice, else records the answer and closes.
    void OnRateBtnClick();
    /// The close button, and the end of every answer: closes through the mask.
    void CloseRatePanel();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<Rate>& t);

protected:
    /// Shows no star and keeps the mask from closing the popup before it has popped in.
    void onEnable() override;

private:
    void shake();
    platform::Routine swing(platform::Ref<platform::GameObject> window);
};

} // namespace core
