/*
 * Flies one rocket from a random launch point in the direction of its turned angle, pulling it
 * down as it goes. The start step sets the velocity that each frame's update then uses, and it
 * schedules the object's destruction, so the rocket hangs still for the afterglow once its flight
 * time is over.
 */
#include "picturegame/Firework.hpp"

#include "core/AudioManager.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/store/Prefs.hpp"

#include <cmath>
#include <numbers>

namespace picturegame {

void Firework::bind(platform::TypeBuilder<Firework>& b) {
    b.field("v", &Firework::v).field("rz", &Firework::rz).field("a", &Firework::a);
}

void Firework::start() {
    platform::Vec3 turn = transform().localEulerAngles();
    turn.z += rz;
    transform().setLocalEulerAngles(turn);
    transform().setLocalPosition({platform::Random::range(-1.0f, 1.0f), platform::Random::range(-3.0f, -2.0f), 0});
    const float radians = turn.z * std::numbers::pi_v<float> / 180;
    // Zero degrees points straight up, giving (0, v); 90 degrees gives (-v, 0), to the left.
    speed = {-std::sin(radians) * v, std::cos(radians) * v, 0};
    transform().setLocalScale({kScale, kScale, kScale});
    if (platform::Prefs::getInt(core::AudioManager::kSoundKey) == 1)
        if (platform::AudioSource* bang = getComponent<platform::AudioSource>()) bang->play();
    platform::destroy(&gameObject(), kFlight + kAfterglow);
}

void Firework::update() {
    if (time < kFlight) fly(platform::Time::deltaTime());
}

void Firework::fly(float seconds) {
    // The downward pull equals the current speed, recomputed each frame: rising at 10 with a step
    // of 0.1, y drops to 9.
    a = std::sqrt(speed.x * speed.x + speed.y * speed.y + speed.z * speed.z);
    speed.y -= a * seconds;
    time += seconds;
    // The launcher's space: the canvas's world is screen pixels, and the scene scales the
    // launcher so that its units suit a rocket's speed.
    transform().setLocalPosition(transform().localPosition() + speed * seconds);
}

} // namespace picturegame
