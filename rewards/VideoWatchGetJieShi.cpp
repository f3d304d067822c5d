#include "rewards/VideoWatchGetJieShi.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/formats/TextFormat.hpp"
#include "rewards/Seams.hpp"

namespace rewards {
namespace {

struct OfferState {
    std::string str;
    std::vector<int> Alist;
};

OfferState& offer() { return platform::staticState<OfferState>(); }

/// Where the offer's video is reported to start from, and where it plays.
constexpr int kStartType = 0, kVideoPosition = 1;

} // namespace

void VideoWatchGetJieShi::bind(platform::TypeBuilder<VideoWatchGetJieShi>& t) {
    t.field("content", &VideoWatchGetJieShi::content)
        .method("watchbtn", &VideoWatchGetJieShi::watchbtn)
        .method("guan", &VideoWatchGetJieShi::guan);
}

void VideoWatchGetJieShi::start() {
    if (platform::Text* text = content.get())
        text->setText(platform::TextFormat::format("Look up the meanings of \"{0}\" for free by watching videos!", str()));
}

void VideoWatchGetJieShi::watchbtn() {
    using core::ShareClass;
    playsound(0);
    ShareClass::zhepanlset(false);
    ShareClass::resetRewardVideoType();
    ShareClass::RewardType = core::RewardType::Explain;
    ShareClass::needJieShiWord = str();
    ShareClass::needJieShiWordAlist = Alist();
    ShareClass::jiliADStartType = kStartType;
    ShareClass::videoposion = kVideoPosition;
    callQuietly(seams().StasticsReporter_reportVideo, 0);
    callSeam(seams().AD_jili, "AD_jili", "the meaning video does not start");
}

void VideoWatchGetJieShi::Open(const std::string& word, const std::vector<int>& hidden) {
    RewardsSeams& s = seams();
    if (!askSeam(s.AD_Hascash, false, false)) {
        callQuietly(s.AD_cache);
        return;
    }
    str() = word;
    Alist() = hidden;
    openPopupByName(kTemplate);
}

std::string& VideoWatchGetJieShi::str() { return offer().str; }

std::vector<int>& VideoWatchGetJieShi::Alist() { return offer().Alist; }

} // namespace rewards
