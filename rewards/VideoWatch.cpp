#include "rewards/VideoWatch.hpp"

#include "rewards/Adbtn.hpp"
#include "rewards/Seams.hpp"

namespace rewards {

void VideoWatch::Open() {
    RewardsSeams& s = seams();
    if (!askSeam(s.AD_Hascash, false, false)) callQuietly(s.AD_cache);
    if (Adbtn::AboutJili()) openPopupByName(kTemplate);
}

} // namespace rewards
