#pragma once
// The offer to unlock a word's meanings by watching a rewarded video.

#include "core/tanchuang.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Text.hpp"

#include <string>
#include <vector>

namespace rewards {

/// The meaning offer (template "VideoWatchGetJieShi").
class VideoWatchGetJieShi : public core::tanchuang {
public:
    /// The popup's template name.
    static inline const std::string kTemplate = "VideoWatchGetJieShi";
    /// `jiliADStartType` of the shared state while the offer's video runs.
    static constexpr int kVideoStartType = 0;
    /// `videoposion` of the shared state while the offer's video runs.
    static constexpr int kVideoPlace = 1;

    /// The offer's text, naming the word.
    platform::Ref<platform::Text> text;

    /// With a video ready (daily limit included) keeps the word and its hidden-cell indexes and opens the offer; else asks for a video.
    static void Open(const std::string& word, const std::vector<int>& hidden);
    /// The word kept for the offer.
    static std::string& str();
    /// The indexes of the kept word's hidden letter cells.
    static std::vector<int>& Alist();
    /// The offer's text for a word.
    static std::string offerText(const std::string& word);
    /// The watch button: the video whose reward unlocks the kept word.
    void watch();
    /// The close button: only closes.
    void guan();
    /// The back key closes the offer.
    void tyback() override { guan(); }

    /// Lists the fields and the operations the buttons call.
    static void bind(platform::TypeBuilder<VideoWatchGetJieShi>& t);

protected:
    void onEnable() override;
    void start() override;
    void callback() override;

private:
    bool closing_ = false;
};

} // namespace rewards
