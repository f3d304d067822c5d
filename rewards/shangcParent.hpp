#pragma once
// The letter-wheel coin shop (popup "Shangc"). So far its opener, which opens the coin bar's shop
// until the letter-wheel shop has screens of its own, what its close does under it, the two
// statics other screens set (whether the shop's close hides the dim panel, and the special
// offer's length) and the special offer's daily time window with its countdown text.

#include <string>

namespace rewards {

/// The base of the two coin-shop skins.
class shangcParent {
public:
    shangcParent() = delete;

    /// The shop's template name.
    static inline const std::string kTemplate = "Shangc";

    /// Opens the coin bar's shop (nothing during a swipe or without a coin bar); the argument is not used.
    static void shangcbtn(int unused);
    /// Whether the shop's close hides the dim panel (true at start; each close sets it true again).
    static bool& closeZhenpanel();
    /// The shop closed: the dim panel goes, or, when the screen under it asked to keep it, the level-complete popup's effects come back.
    static void shopClosed();
    /// Seconds of the special offer's window (3600 at start; the strategy's time test may change it, even to 0).
    static int& SpecialOfferTotalTime();

    /// Stored start of the current offer window ("yyyy-MM-dd HH:mm:ss").
    static inline const std::string kStartKey = "sctime";
    /// Stored first day on which a new window may start ("yyyy-MM-dd").
    static inline const std::string kNextDayKey = "speDate";
    /// Stored end of the short window ("yyyy-MM-dd HH:mm:ss").
    static inline const std::string kShortEndKey = "spetime";

    /// Seconds left in the special offer's window now (0 without an offer); may start a window and store its keys.
    static int timeSecond();
    /// The countdown text of seconds left: "hh:mm:ss" from an hour up, "mm:ss" below, empty at 0 or less.
    static std::string countdownText(int seconds);
};

} // namespace rewards
