/*
 * Launches rockets from a routine that runs until it is stopped, one burst after another. Showing
 * the launcher starts such a routine and Shoot adds a further one beside it, so calling Shoot
 * while shown makes the bursts overlap. Each rocket is a fresh copy of the template with its own
 * random speed and tilt.
 */
#include "picturegame/Shooter.hpp"

#include "picturegame/Firework.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/ui/ParticleEffect.hpp"

namespace picturegame {

void Shooter::bind(platform::TypeBuilder<Shooter>& b) {
    b.field("firework", &Shooter::firework)
        .field("v1", &Shooter::v1)
        .field("v2", &Shooter::v2)
        .field("r1", &Shooter::r1)
        .field("r2", &Shooter::r2);
    b.method("Shoot", &Shooter::Shoot);
}

void Shooter::awake() { statics().instance = platform::Ref<Shooter>(this); }

void Shooter::onEnable() { startRoutine(launch()); }

void Shooter::Shoot() { startRoutine(launch()); }

platform::Routine Shooter::launch() {
    co_await platform::waitSeconds(kFirstAfter);
    // The gap also follows the third rocket, so a burst begins every 3 x 0.15 + 0.5 = 0.95
    // seconds: rockets at about 0.3, 0.45 and 0.6, then 1.25.
    while (true) {
        for (int i = 0; i < kBurst; ++i) {
            launchRocket();
            co_await platform::waitSeconds(kRocketGap);
        }
        co_await platform::waitSeconds(kBurstRest);
    }
}

void Shooter::launchRocket() {
    platform::GameObject* rocket = firework ? platform::instantiate(*firework, &gameObject()) : nullptr;
    Firework* flight = rocket ? rocket->getComponent<Firework>() : nullptr;
    if (!flight) {
        platform::Log::error("Shooter: the rocket template holds no Firework; no rocket flies");
        if (rocket) platform::destroy(rocket);
        return;
    }
    // Speed and tilt are set before the rocket is activated, so it never shows without them.
    flight->v = platform::Random::range(v1, v2);
    flight->rz = platform::Random::range(r1, r2);
    rocket->setActive(true);
    if (platform::ParticleEffect* trail = rocket->getComponent<platform::ParticleEffect>()) trail->play();
}

} // namespace picturegame
