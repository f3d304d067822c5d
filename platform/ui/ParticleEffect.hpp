#pragma once
// A simple particle emitter simulated each frame, for the backend to draw.

#include "platform/engine/Component.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/UiVertex.hpp"

#include <vector>

namespace platform {

/// One live particle.
struct Particle {
    Vec2 position{};   ///< in the effect's simulation space
    Vec2 velocity{};   ///< units per second
    float age = 0;     ///< seconds lived
    float lifetime = 1;///< seconds it lives
    float size = 1;    ///< current size (side of its square)
    Color color{};     ///< current colour
};

/// Where particles live once emitted.
enum class SimulationSpace { Local, World };

/// Emits particles while playing: a burst at each start of a cycle and a steady rate; each moves
/// at its start speed in a random direction within the spread around +y, under gravity, and
/// blends size and colour from start to end over its life. Simulated in update with scaled time.
class ParticleEffect : public Component {
public:
    /// Starts (or restarts) emitting.
    void play();
    /// Stops emitting; live particles finish their lives, or vanish when clear is asked.
    void stop(bool clear = false);
    /// Whether it emits or still has live particles.
    bool isPlaying() const { return playing_ || !particles_.empty(); }
    /// Whether it is emitting.
    bool isEmitting() const { return playing_; }
    /// Removes every live particle.
    void clear() { particles_.clear(); }
    /// Emits a number of particles now.
    void emit(int count);
    /// Advances the simulation (update calls this with the frame's delta).
    void simulate(float dt);

    /// The live particles.
    const std::vector<Particle>& particles() const { return particles_; }
    /// Number of live particles.
    int particleCount() const { return int(particles_.size()); }
    /// Particles per second while playing.
    float rate() const { return rate_; }
    void setRate(float perSecond) { rate_ = perSecond; }
    /// Particles emitted at once at each cycle start.
    int burst() const { return burst_; }
    void setBurst(int count) { burst_ = count; }
    /// Seconds each particle lives.
    float lifetime() const { return lifetime_; }
    void setLifetime(float seconds) { lifetime_ = seconds; }
    /// Start speed in units per second.
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    /// Size at birth and at death.
    float startSize() const { return startSize_; }
    /// Size at death.
    float endSize() const { return endSize_; }
    /// Sets the sizes at birth and death.
    void setSize(float start, float end) { startSize_ = start; endSize_ = end; }
    /// Colour at birth and at death.
    Color startColor() const { return startColor_; }
    /// Colour at death.
    Color endColor() const { return endColor_; }
    /// Sets the colours at birth and death.
    void setColors(Color start, Color end) { startColor_ = start; endColor_ = end; }
    /// Seconds of one cycle; a looping effect starts a new cycle after it.
    float duration() const { return duration_; }
    /// Whether cycles repeat.
    bool looping() const { return looping_; }
    void setLooping(bool on) { looping_ = on; }
    /// Full angle of the emission cone in degrees (360: every direction).
    float spread() const { return spread_; }
    /// Where particles live.
    SimulationSpace simulationSpace() const { return space_; }
    /// The sprite each particle shows, or null for plain squares.
    const SpriteRef& sprite() const { return sprite_; }
    /// Draw order among world renderers and canvases.
    int sortingOrder() const { return sortingOrder_; }
    /// Seeds the effect's own random source (for repeatable tests).
    void setSeed(unsigned seed) { random_ = SeededRandom(seed); }

    /// Appends a square per particle in the simulation space.
    void buildMesh(UiMesh& out) const;

    /// Declares the fields files set.
    static void bind(TypeBuilder<ParticleEffect>& b);

protected:
    void onEnable() override;
    void update() override;

private:
    void spawn();

    float rate_ = 10;
    int burst_ = 0;
    float lifetime_ = 1;
    float speed_ = 100;
    float startSize_ = 10;
    float endSize_ = 10;
    Color startColor_{};
    Color endColor_{1, 1, 1, 0};
    float duration_ = 5;
    bool looping_ = true;
    bool playOnAwake_ = true;
    float spread_ = 360;
    Vec2 gravity_{};
    int maxParticles_ = 1000;
    SimulationSpace space_ = SimulationSpace::Local;
    SpriteRef sprite_;
    int sortingOrder_ = 0;

    bool playing_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
    std::vector<Particle> particles_;
    SeededRandom random_{12345};
};

} // namespace platform
