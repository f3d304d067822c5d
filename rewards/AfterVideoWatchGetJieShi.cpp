#include "rewards/AfterVideoWatchGetJieShi.hpp"

#include "rewards/Seams.hpp"

namespace rewards {

void AfterVideoWatchGetJieShi::Open() { openPopupByName(kTemplate); }

} // namespace rewards
