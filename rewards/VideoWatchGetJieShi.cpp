/*
 * Offers a video in exchange for the meanings of one word. Open stores the word and its hidden
 * cells in static state before the popup exists; start reads the word for the text, and watch
 * copies both into ShareClass, where they wait for the reward. The closing_ flag lets just one of
 * watch and guan act each time the popup is enabled.
 */
#include "rewards/VideoWatchGetJieShi.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Statics.hpp"
#include "rewards/Seams.hpp"

#include <utility>

namespace rewards {
namespace {

using core::ShareClass;

struct OfferState {
    std::string str;
    std::vector<int> Alist;
};

// The state lives outside the popup because Open is static and fills it before there is an
// instance to hold it.
OfferState& offerState() { return platform::staticState<OfferState>(); }

constexpr int kClickSound = 0;
/// `reportVideo`: the offer was tapped.
constexpr int kOfferTapped = 0;

} // namespace

void VideoWatchGetJieShi::bind(platform::TypeBuilder<VideoWatchGetJieShi>& t) {
    t.field("text", &VideoWatchGetJieShi::text).method("watch", &VideoWatchGetJieShi::watch).method("guan", &VideoWatchGetJieShi::guan);
}

void VideoWatchGetJieShi::Open(const std::string& word, const std::vector<int>& hidden) {
    RewardsSeams& s = seams();
    // Without a ready video nothing is stored or opened, so an earlier word stays as it was.
    if (!askSeam(s.AD_Hascash, false, false)) {
        callQuietly(s.AD_cache);
        return;
    }
    str() = word;
    Alist() = hidden;
    openPopupByName(kTemplate);
}

std::string& VideoWatchGetJieShi::str() { return offerState().str; }

std::vector<int>& VideoWatchGetJieShi::Alist() { return offerState().Alist; }

std::string VideoWatchGetJieShi::offerText(const std::string& word) {
    return "Look up the meanings of \"" + word + "\" for free by watching videos!";
}

void VideoWatchGetJieShi::onEnable() {
    nowPopup(this);
    // Cleared on every enable, so a popup shown again accepts a tap again.
    closing_ = false;
}

void VideoWatchGetJieShi::start() {
    if (platform::Text* label = text.get()) label->setText(offerText(str()));
}

void VideoWatchGetJieShi::watch() {
    // The exchange tests and sets the flag in one step, so a second tap, or a tap after guan,
    // returns before another video can start.
    if (std::exchange(closing_, true)) return;
    ShareClass::zhepanlset(false);
    // The controller pays the definition by the reward type once the video has paid.
    ShareClass::RewardType = core::RewardType::Explain;
    // Copied before the ad call, since the reward is paid later from the shared state and not from
    // this popup.
    ShareClass::needJieShiWord = str();
    ShareClass::needJieShiWordAlist = Alist();
    ShareClass::jiliADStartType = kVideoStartType;
    ShareClass::videoposion = kVideoPlace;
    RewardsSeams& s = seams();
    callQuietly(s.StasticsReporter_reportVideo, kOfferTapped);
    callSeam(s.AD_jili, "AD_jili", "the definition video does not start");
}

void VideoWatchGetJieShi::guan() {
    if (std::exchange(closing_, true)) return;
    playsound(kClickSound);
    backAction(gameObject(), 0);
}

void VideoWatchGetJieShi::callback() { ShareClass::zhepanlset(false); }

} // namespace rewards
