#include "services/FPSLimiter.hpp"

#include "services/FirstCopy.hpp"

#include "platform/engine/Time.hpp"

namespace services {

void FPSLimiter::bind(platform::TypeBuilder<FPSLimiter>& t) { t.field("targetFPS", &FPSLimiter::targetFPS); }

void FPSLimiter::awake() { FirstCopy::keep(*this, state().single); }

// A copy giving way still starts once before its object goes: only the kept copy sets the rate.
void FPSLimiter::start() {
    if (state().single.get() == this) platform::Time::setTargetFrameRate(targetFPS);
}

} // namespace services
