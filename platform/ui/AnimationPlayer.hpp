#pragma once
// Named animation states with durations, standing in for authored animation clips.

#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>
#include <vector>

namespace platform {

/// One named state of an animation player.
struct AnimationState {
    std::string name;    ///< what play() is called with
    float duration = 1;  ///< seconds at speed 1
    bool loop = false;   ///< whether it starts over instead of ending
};

/// Reads {"name": "open", "duration": 0.5, "loop": false}.
template <>
struct FieldCodec<AnimationState> {
    static bool read(const Json& j, AnimationState& out, LoadContext& ctx);
};

/// Plays named states in scaled time. When a state that does not loop reaches its end, the player
/// stops, raises ended with the state's name and calls the method named endMethod (with the name
/// as argument when the method takes one) on the components of its object that have it.
class AnimationPlayer : public Component {
public:
    /// Plays a state from its start; an unknown name is logged and ignored.
    void play(const std::string& name);
    /// Stops playing (no end event).
    void stop();
    /// Whether a state is playing.
    bool isPlaying() const { return playing_; }
    /// Whether the named state is playing.
    bool isPlaying(const std::string& name) const { return playing_ && current_ == name; }
    /// The state playing or last played.
    const std::string& currentState() const { return current_; }
    /// Elapsed part of the current state (loops count up past 1; 1 once a state ended).
    float normalizedTime() const;
    /// Playback speed multiplier.
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    /// The states.
    const std::vector<AnimationState>& states() const { return states_; }
    /// Adds or replaces a state.
    void addState(AnimationState state);
    /// Raised with the state's name when a state that does not loop ends.
    Event<std::string>& ended() { return ended_; }
    /// Advances the current state (update calls this with the frame's delta).
    void advance(float dt);

    /// Declares the fields files set.
    static void bind(TypeBuilder<AnimationPlayer>& b);

protected:
    void onEnable() override;
    void update() override;

private:
    const AnimationState* find(const std::string& name) const;
    void finish();

    std::vector<AnimationState> states_;
    std::string defaultState_;
    bool playOnEnable_ = true;
    std::string endMethod_;
    float speed_ = 1;
    std::string current_;
    float elapsed_ = 0;
    float duration_ = 0;
    bool playing_ = false;
    Event<std::string> ended_;
};

} // namespace platform
