#include "rewards/VideoWatchGetJieShi.hpp"

#include "platform/engine/Statics.hpp"
#include "rewards/Seams.hpp"

namespace rewards {
namespace {

struct OfferState {
    std::string str;
    std::vector<int> Alist;
};

OfferState& state() { return platform::staticState<OfferState>(); }

} // namespace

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

std::string& VideoWatchGetJieShi::str() { return state().str; }

std::vector<int>& VideoWatchGetJieShi::Alist() { return state().Alist; }

} // namespace rewards
