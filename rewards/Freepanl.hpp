#pragma once
// The rate popup: rate the game for 200 coins. A coin shop closed by its close button asks isRate
// whether to show it or the free-coins offer; it shows at most five times, and never once the
// player was sent to rate.

#include "rewards/VideoPopup.hpp"

#include <string>

namespace rewards {

/// The rate popup (template "FreePanl").
class Freepanl : public VideoPopup {
public:
    /// The popup's template name.
    static inline const std::string kTemplate = "FreePanl";
    /// Stored 1 once the player was sent to rate the game.
    static inline const std::string kRatedKey = "rted";
    /// Stored count of the rate popup's showings (1 to 5).
    static inline const std::string kShownKey = "scted";
    /// Stored coins given away.
    static inline const std::string kGivenKey = "coins_given";
    /// Coins the rating pays.
    static constexpr int kRateCoins = 200;
    /// Below this many finished levels the free-coins offer shows instead.
    static constexpr int kLevelsToAsk = 75;
    /// Showings after which the free-coins offer shows instead.
    static constexpr int kMostShowings = 5;

    /// After a coin shop was closed by its close button: the rate popup or the free-coins offer.
    static void isRate();
    /// Opens the rate popup with the appear animation.
    static void chuangj();
    /// Rate: the store page, 200 coins, then closes.
    void ratebtn();
    /// Close: click sound and the close animation.
    void backbtn() { closeWithSound(); }
    /// Closes without sound.
    void back() { backAction(gameObject(), 0); }
    /// The back key closes, like backbtn.
    void tyback() override { backbtn(); }

    /// Lists the buttons' methods.
    static void bind(platform::TypeBuilder<Freepanl>& t);
};

} // namespace rewards
