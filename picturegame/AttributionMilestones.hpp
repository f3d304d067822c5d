#pragma once
// The attribution milestones of the picture game: when the player's frontier reaches one of the
// global levels of the settings table "attribution.milestones", its token is recorded with the
// attribution service. While the stored "version" is 2.1 or more a milestone counts only when
// enough frontier levels were passed and enough interstitials seen since the last one; a miss is
// reported to analytics as a suspected cheat instead, and both counters start again at 0.

#include <optional>
#include <string>
#include <vector>

namespace picturegame {

/// One row of the milestone table.
struct Milestone {
    int globalLevel = 0;   ///< the global level whose reaching is the milestone
    std::string eventKey;  ///< the analytics parameter name ("levelcomplete15")
    std::string token;     ///< the attribution service's token
    int passes = 0;        ///< frontier passes needed since the last milestone
    int interstitials = 0; ///< interstitials needed since the last milestone
};

/// The milestone check. Static only; main thread.
class AttributionMilestones {
public:
    AttributionMilestones() = delete;

    /// The settings key of the table: a list of rows with "globalLevel", "event", "token", "passes", "interstitials".
    static inline const std::string kTableSetting = "attribution.milestones";
    /// The stored version from which passes and interstitials are checked.
    static constexpr float kCheckedVersion = 2.1f;
    /// The analytics event of a checked milestone.
    static inline const std::string kStatusEvent = "AdjustStatus";
    /// The analytics event of a milestone missed.
    static inline const std::string kCheatEvent = "MaybeCheat";

    /// The table's usable rows in order; a missing table or a damaged row is logged and left out.
    static std::vector<Milestone> table();
    /// The row of a global level, or none.
    static std::optional<Milestone> at(int globalLevel);
    /// Why a milestone was missed: "levelsnotenough", "adsnotenough" or "NotLevelAndAds".
    static std::string cheatReason(bool passesShort, bool interstitialsShort);
    /// The check of a newly reached frontier level of a package (1-based both).
    static void check(int level, int package);
};

} // namespace picturegame
