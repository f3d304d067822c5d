#pragma once
// The twenty offer: a paid special pack offered at a level set-up to older installs that have
// not bought anything, while the offer visit counter stands at 3 or 20.

#include <string>

namespace rewards {

/// The twenty offer popup (template "NormalTwenty").
class NormalTwenty {
public:
    NormalTwenty() = delete;

    /// The popup's template name.
    static inline const std::string kTemplate = "NormalTwenty";

    /// Opens the offer when due (install older than 10 days, no purchase, counter 3 or 20); whether it opened.
    static bool Open();
};

} // namespace rewards
