#include "rewards/jilijiangli.hpp"

#include "rewards/Seams.hpp"

namespace rewards {

void jilijiangli::Open() { openPopupByName(kTemplate); }

} // namespace rewards
