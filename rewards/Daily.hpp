#pragma once
// The new-day check of the seven-day box: how many days passed since the box was last due, and
// the box template queued for preloading when a day has passed.

#include <string>

namespace rewards {

/// The seven-day box's day check (static only).
class Daily {
public:
    Daily() = delete;

    /// The seven-day box template.
    static inline const std::string kBoxTemplate = "box7";
    /// The stored day the box was last due.
    static inline const std::string kDateKey = "date";

    /// Whole days since the stored "date" (1 when none is stored, 0 when not positive); -1 before the first check.
    static int& dailytype();
    /// The template name last queued for preloading (empty before the first).
    static const std::string& name();
    /// The new-day check: sets dailytype, and queues the box template when a day has passed.
    static void isdadly();
    /// Queues the box template for preloading, once.
    static void load();
};

} // namespace rewards
