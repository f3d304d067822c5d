#include "rewards/Taskcontrol.hpp"

#include "platform/store/Prefs.hpp"

namespace rewards {

bool Taskcontrol::letterAppear() { return platform::Prefs::getInt("buykeyyd4_6") == -1; }

} // namespace rewards
