#pragma once
// The strategy state that changes from day to day: how many days the game has been installed,
// the once-a-day bookkeeping (streak reset and the daily reports), today's special-offer variant
// with its prices and coins, and the limits of the free-coin rewarded videos. The lifecycle timer
// runs the bookkeeping every 600 s; the offer popups and the video code read what it leaves.

#include "platform/engine/Statics.hpp"

#include <array>
#include <string>

namespace core {

/// Number of special-offer variants, ids kFirstVariant to kFirstVariant + 10.
inline constexpr int kOfferVariants = 11;

/// The bookkeeping's statics, in one resettable block: process-start values below.
struct ChelueState {
    bool usertype = false;
    int freenumb = 12;
    int freetime = 60;
    int freecoin = 20;
    std::array<float, kOfferVariants> nowMarr{0.99f, 1.99f, 2.99f, 4.99f, 9.99f, 19.99f, 49.99f, 1.99f, 1.99f, 0.99f, 1.99f};
    std::array<float, kOfferVariants> oldMarr{1.99f, 3.99f, 5.99f, 10.99f, 22.99f, 49.99f, 139.99f, 4.39f, 4.99f, 2.99f, 39.99f};
    std::array<std::string, kOfferVariants> Extrarr{"100", "100", "100", "120", "130", "150", "180", "120", "150", "200", "1900"};
    int buyid = 0;
    float nowM = 0;
    float oldM = 0;
    std::string Extr;
    int speCoinNum = 0;
    bool warnedClockBack = false; // a clock before the install date is logged once per run
};

/// The daily strategy bookkeeping. Static only; every field reads and writes the one resettable
/// ChelueState. Main thread only.
class chelue {
    static ChelueState& state() { return platform::staticState<ChelueState>(); }

public:
    chelue() = delete;

    /// Id of the first special-offer variant.
    static constexpr int kFirstVariant = 9;
    /// Id of the last special-offer variant.
    static constexpr int kLastVariant = kFirstVariant + kOfferVariants - 1;

    /// The player counts as a paying player (nothing sets it).
    static inline bool& usertype = state().usertype;
    /// Free-coin rewarded videos per day.
    static inline int& freenumb = state().freenumb;
    /// Minutes between free-coin rewarded videos.
    static inline int& freetime = state().freetime;
    /// Coins of a free-coin rewarded video.
    static inline int& freecoin = state().freecoin;
    /// Today's price by variant (index = variant id - kFirstVariant).
    static inline std::array<float, kOfferVariants>& nowMarr = state().nowMarr;
    /// Crossed-out price by variant.
    static inline std::array<float, kOfferVariants>& oldMarr = state().oldMarr;
    /// Bonus label by variant.
    static inline std::array<std::string, kOfferVariants>& Extrarr = state().Extrarr;
    /// Today's special-offer variant, 9..19 once the bookkeeping ran (0 before).
    static inline int& buyid = state().buyid;
    /// Today's price, shown as "$ " + the number.
    static inline float& nowM = state().nowM;
    /// The crossed-out price, shown the same way.
    static inline float& oldM = state().oldM;
    /// The bonus label, shown after "+ ".
    static inline std::string& Extr = state().Extr;
    /// Coins of today's offer.
    static inline int& speCoinNum = state().speCoinNum;

    /// Whole days from the stored install date's midnight to now (0 when the clock is before it).
    static int dayanz();
    /// New-day work: the streak reset after a missed day, "drdata", then the daily reports.
    static void dayeach();
    /// The bookkeeping run: new-day work and a new pick once a day, else the stored pick; then the prices.
    static void teCelue();
    /// Picks today's variant and stores it in "TodayspecialId".
    static void TadayTeid();
};

} // namespace core
