/*
 * Counts the launch in the preference store, then leaves a rotation, a punch routine and a status
 * line repeating until the component goes. update() keeps the frame total that report() and
 * onDestroy() print.
 */
#include "app/EngineDemo.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"

#include <string>

namespace app {

using namespace platform;

void EngineDemo::bind(TypeBuilder<EngineDemo>& t) {
    t.field("emblem", &EngineDemo::emblem).method("report", &EngineDemo::report);
}

void EngineDemo::start() {
    const int launches = Prefs::getInt("engineDemo.launches") + 1;
    Prefs::setInt("engineDemo.launches", launches);
    Log::info("engine demo: launch " + std::to_string(launches));
    if (emblem) {
        Tweens::rotate(*emblem, {0, 0, 360}, 2.0f, RotateMode::FastBeyond360)->setEase(Ease::Linear).setLoops(-1);
        // pulse() dereferences emblem without a check of its own, so it is started only inside
        // this guard.
        startRoutine(pulse());
    }
    // The string must match the method name given in bind(), since the call is made by name.
    invokeRepeating("report", 1.0f, 1.0f);
}

void EngineDemo::update() { ++frames_; }

void EngineDemo::report() {
    Log::info("engine demo: " + std::to_string(int(Time::time())) + " s, " + std::to_string(frames_) + " frames");
}

Routine EngineDemo::pulse() {
    for (;;) {
        Tweens::punchScale(*emblem, {0.2f, 0.2f, 0}, 0.4f);
        co_await waitSeconds(1.0);
    }
}

void EngineDemo::onDestroy() {
    Log::info("engine demo: stopped after " + std::to_string(frames_) + " frames");
}

} // namespace app
