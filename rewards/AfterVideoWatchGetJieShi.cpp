#include "rewards/AfterVideoWatchGetJieShi.hpp"

#include "core/ShareClass.hpp"
#include "rewards/Seams.hpp"

namespace rewards {

void AfterVideoWatchGetJieShi::bind(platform::TypeBuilder<AfterVideoWatchGetJieShi>& t) {
    t.method("watchbtn", &AfterVideoWatchGetJieShi::watchbtn).method("guan", &AfterVideoWatchGetJieShi::guan);
}

void AfterVideoWatchGetJieShi::Open() { openPopupByName(kTemplate); }

void AfterVideoWatchGetJieShi::watchbtn() {
    playsound(0);
    core::ShareClass::zhepanlset(false);
    callSeam(seams().DictionaryBuy_OpenDicPanel, "DictionaryBuy_OpenDicPanel", "the definition panel does not open");
}

} // namespace rewards
