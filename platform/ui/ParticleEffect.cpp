/*
 * Emits, moves and retires particles, and turns the live ones into textured quads. Each update
 * passes the frame time to simulate, which ages the existing particles first and then, while
 * playing, emits new ones by rate and starts the next cycle with a burst. play resets the cycle
 * clock and the emission remainder that simulate carries from step to step.
 */
#include "platform/ui/ParticleEffect.hpp"

#include "platform/engine/Time.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

// Restarting leaves live particles in place; they still count towards maxParticles_.
void ParticleEffect::play() {
    playing_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
    emit(burst_);
}

void ParticleEffect::stop(bool clearParticles) {
    // Without clearing, live particles fly on to their end, since simulate moves them before it
    // looks at playing_.
    playing_ = false;
    if (clearParticles) clear();
}

void ParticleEffect::emit(int count) {
    for (int i = 0; i < count; ++i) spawn();
}

void ParticleEffect::spawn() {
    // Particles beyond the limit are dropped, not queued. Refusing a lifetime of 0 or less also
    // protects the division by p.lifetime in simulate.
    if (int(particles_.size()) >= maxParticles_ || lifetime_ <= 0) return;
    const float half = std::clamp(spread_, 0.0f, 360.0f) * 0.5f;
    // 90 degrees points straight up, so a spread of 60 gives directions from 60 to 120 degrees.
    const float radians = (90 + random_.range(-half, half)) * std::numbers::pi_v<float> / 180;
    Particle p;
    p.position = space_ == SimulationSpace::World ? transform().position().xy() : Vec2{};
    p.velocity = Vec2{std::cos(radians), std::sin(radians)} * speed_;
    p.lifetime = lifetime_;
    p.size = startSize_;
    p.color = startColor_;
    particles_.push_back(p);
}

void ParticleEffect::simulate(float dt) {
    if (dt <= 0) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity + gravity_ * dt;
        p.position = p.position + p.velocity * dt;
        const float t = clamp01(p.age / p.lifetime);
        // Size and colour are worked out from the current settings, so changing those also alters
        // particles already in flight.
        p.size = lerp(startSize_, endSize_, t);
        p.color = lerp(startColor_, endColor_, t);
    }
    // Removing the expired ones before emitting frees their places under maxParticles_ for this
    // step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    emitDebt_ += std::max(rate_, 0.0f) * dt;
    // Whole particles are emitted and the fraction is carried over: rate 10 with steps of 0.25 s
    // gives 2.5, so 2 now, then 0.5 + 2.5 = 3 in the next step.
    const int due = int(emitDebt_);
    emitDebt_ -= float(due);
    emit(due);
    cycleTime_ += dt;
    if (cycleTime_ < duration_) return;
    if (!looping_) {
        playing_ = false;
        return;
    }
    // Keeps the time past the end, so a duration of 2 reached at 2.5 goes on from 0.5. A step
    // spanning several cycles still fires one burst, and a duration of 0 fires one each step.
    cycleTime_ = duration_ > 0 ? std::fmod(cycleTime_, duration_) : 0;
    emit(burst_);
}

void ParticleEffect::buildMesh(UiMesh& out) const {
    Rect uv{0, 0, 1, 1};
    if (sprite_ && sprite_->texture && sprite_->texture->width() > 0 && sprite_->texture->height() > 0) {
        const float tw = float(sprite_->texture->width()), th = float(sprite_->texture->height());
        // Turns the sprite's texel rectangle into fractions of the texture: x 32 in a width of 128
        // becomes 0.25.
        uv = {sprite_->rect.x / tw, sprite_->rect.y / th, sprite_->rect.width / tw, sprite_->rect.height / th};
    }
    for (const Particle& p : particles_) {
        const float h = p.size * 0.5f;
        const UiVertex ll{{p.position.x - h, p.position.y - h}, uv.min(), p.color};
        const UiVertex ul{{p.position.x - h, p.position.y + h}, {uv.x, uv.y + uv.height}, p.color};
        const UiVertex ur{{p.position.x + h, p.position.y + h}, uv.max(), p.color};
        const UiVertex lr{{p.position.x + h, p.position.y - h}, {uv.x + uv.width, uv.y}, p.color};
        // Two triangles share the diagonal from lower left to upper right, both wound the same
        // way.
        out.insert(out.end(), {ll, ul, ur, ll, ur, lr});
    }
}

void ParticleEffect::onEnable() {
    // Runs at each enabling, so switching the component off and on restarts the effect with a new
    // burst.
    if (playOnAwake_) play();
}

void ParticleEffect::update() { simulate(Time::deltaTime()); }

void ParticleEffect::bind(TypeBuilder<ParticleEffect>& b) {
    b.field("rate", &ParticleEffect::rate_)
        .field("burst", &ParticleEffect::burst_)
        .field("lifetime", &ParticleEffect::lifetime_)
        .field("speed", &ParticleEffect::speed_)
        .field("startSize", &ParticleEffect::startSize_)
        .field("endSize", &ParticleEffect::endSize_)
        .field("startColor", &ParticleEffect::startColor_)
        .field("endColor", &ParticleEffect::endColor_)
        .field("duration", &ParticleEffect::duration_)
        .field("looping", &ParticleEffect::looping_)
        .field("playOnAwake", &ParticleEffect::playOnAwake_)
        .field("spread", &ParticleEffect::spread_)
        .field("gravity", &ParticleEffect::gravity_)
        .field("maxParticles", &ParticleEffect::maxParticles_)
        .field("simulationSpace", &ParticleEffect::space_)
        .field("sprite", &ParticleEffect::sprite_)
        .field("sortingOrder", &ParticleEffect::sortingOrder_)
        .method("play", &ParticleEffect::play)
        .method("stop", &ParticleEffect::stop)
        .method("clear", &ParticleEffect::clear);
}

} // namespace platform
