#pragma once
// The offer to unlock a word's meanings by watching a rewarded video.

#include <string>
#include <vector>

namespace rewards {

/// The meaning offer (template "VideoWatchGetJieShi").
class VideoWatchGetJieShi {
public:
    VideoWatchGetJieShi() = delete;

    /// The popup's template name.
    static inline const std::string kTemplate = "VideoWatchGetJieShi";

    /// With a video ready (daily limit included) keeps the word and its hidden-cell indexes and opens the offer; else asks for a video.
    static void Open(const std::string& word, const std::vector<int>& hidden);
    /// The word kept for the offer.
    static std::string& str();
    /// The indexes of the kept word's hidden letter cells.
    static std::vector<int>& Alist();
};

} // namespace rewards
