#pragma once
// The offer to unlock a word's meanings by watching a rewarded video. It opens only while a
// video is ready within the day's free-video limit; the ad layer unlocks the word once the video
// has paid.

#include "platform/ui/Text.hpp"
#include "rewards/VideoPopup.hpp"

#include <string>
#include <vector>

namespace rewards {

/// The meaning offer (template "VideoWatchGetJieShi").
class VideoWatchGetJieShi : public VideoPopup {
public:
    /// The popup's template name.
    static inline const std::string kTemplate = "VideoWatchGetJieShi";

    /// The offer's text, naming the word.
    platform::Ref<platform::Text> content;

    /// With a video ready (daily limit included) keeps the word and its hidden-cell indexes and opens the offer; else asks for a video.
    static void Open(const std::string& word, const std::vector<int>& hidden);
    /// The word kept for the offer.
    static std::string& str();
    /// The indexes of the kept word's hidden letter cells.
    static std::vector<int>& Alist();

    /// Watch: closes the offer and starts a video that pays the word's meanings.
    void watchbtn();
    /// Close: click sound and the close animation.
    void guan() { closeWithSound(); }
    /// The back key closes, like guan.
    void tyback() override { guan(); }

    /// Lists the fields and the buttons' methods.
    static void bind(platform::TypeBuilder<VideoWatchGetJieShi>& t);

protected:
    void start() override;
};

} // namespace rewards
