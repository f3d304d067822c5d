#pragma once
// One animation of a value over time, and the clock every tween and sequence shares.

#include "platform/engine/Object.hpp"
#include "platform/tween/Ease.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform {

/// How a tween plays its second and later plays.
enum class LoopType {
    Restart,     ///< each play runs from the start value to the end value
    Yoyo,        ///< every other play runs backwards, from the end value to the start value
    Incremental, ///< each play continues from where the last one ended, by the same change
};

/// How a rotation tween turns towards its end angles.
enum class RotateMode {
    Fast,          ///< the shortest way on each axis (never more than half a turn)
    FastBeyond360, ///< straight from the start to the end angles, so 0 to 360 is a full spin
};

/// Proof that a tween is being made by Tweens, the only place that schedules them.
class TweenKey {
    friend class Tweens;
    TweenKey() = default;
};

/// Where a tween stands inside one play.
struct Playhead {
    int loop = 0;         ///< index of the play, from 0
    double position = 0;  ///< seconds into the play's timeline (counted backwards on a yoyo's return)
    float progress = 0;   ///< position as a fraction of the play, before easing
};

/// A value animated over time. Made by Tweens, advanced once per frame by Tweens::update, and
/// killed once it completes. Setters return the tween so that they chain.
class Tween {
public:
    /// A tween of one play of `duration` seconds on a target (null: not bound to an object's life).
    Tween(TweenKey key, const Object* target, float duration);
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    /// Seconds to wait before the tween starts and takes its start values.
    Tween& setDelay(float seconds);
    /// The easing curve (OutQuad unless set) and the overshoot of the back eases.
    Tween& setEase(Ease ease, float overshoot = 1.70158f);
    /// Total number of plays (-1: without end) and how the plays after the first run.
    Tween& setLoops(int count, LoopType type = LoopType::Restart);
    /// Advances with unscaled time, so that it runs while the game's time is paused.
    Tween& setUnscaled(bool unscaled);
    /// Makes the end value an offset from the start value.
    Tween& setRelative(bool relative);
    /// A name for Tweens::killById.
    Tween& setId(std::string id);
    /// Called once when the last play ends (not when killed or when the target is destroyed).
    Tween& onComplete(std::function<void()> callback);
    /// Called each time a play ends, the last one included, before onComplete.
    Tween& onStepComplete(std::function<void()> callback);
    /// Called after every advance that moved the tween.
    Tween& onUpdate(std::function<void()> callback);
    /// Called once when the tween stops for good: completed or killed, but not with its target.
    Tween& onKill(std::function<void()> callback);

    /// Whether the tween has not been killed (nor completed, nor lost its target).
    bool isActive() const;
    /// Whether the tween is active and not paused.
    bool isPlaying() const { return isActive() && playing_; }
    /// Whether the tween reached its end value through completion.
    bool isComplete() const { return finished_; }
    /// Seconds of all plays (infinity without end), or of one play; the delay is not included.
    float duration(bool includeLoops = true) const;
    /// Seconds played so far, all plays included and the delay not.
    float elapsed() const;
    /// The name given with setId.
    const std::string& id() const { return id_; }
    /// The object whose life bounds the tween, or null.
    const Object* target() const;

    /// Stops advancing until play() is called.
    void pause() { playing_ = false; }
    /// Resumes after pause().
    void play() { playing_ = true; }
    /// Stops the tween for good; with complete, first jumps to the end value and calls onComplete.
    void kill(bool complete = false);
    /// Jumps to the end value, calls onComplete and stops (the end of the current play when endless).
    void complete() { kill(true); }
    /// Jumps to this many seconds of play (delay skipped, plays counted) without the callbacks in
    /// between; reaching the end completes the tween.
    void goTo(float seconds);

protected:
    /// Takes the start values; called when the tween starts playing, after its delay.
    virtual void begin() {}
    /// Shows the tween's state at a point of a play. A sweep passes over the time since the last
    /// call and may fire what lies in between; a jump (jump = true) just shows the state.
    virtual void render(const Playhead&, bool) {}

    /// The eased form of a progress fraction.
    float eased(float progress) const { return evaluateEase(ease_, progress, overshoot_); }
    /// Whether the end value is an offset from the start value.
    bool relative() const { return relative_; }
    /// How the plays after the first run.
    LoopType loopType() const { return loopType_; }
    /// Whether the tween has been killed or has completed.
    bool killed() const { return killed_; }
    /// The easing curve.
    Ease ease() const { return ease_; }
    /// Seconds of one play.
    double playLength() const { return duration_; }
    /// Changes the seconds of one play (sequences grow as tweens are placed in them).
    void setPlayLength(double seconds) { duration_ = seconds; }
    /// Whether the tween has started playing and taken its start values.
    bool begun() const { return begun_; }

private:
    friend class Sequence;
    friend class Tweens;

    /// Moves the clock to `time` seconds since the tween was started (delay included) and shows
    /// the state there; with events, fires the callbacks passed on a forward move.
    void seekTo(double time, bool events);
    /// Advances by the frame's delta (Tweens::update).
    void advance(float scaledDelta, float unscaledDelta);
    /// The whole span: delay plus all plays (infinity without end).
    double span() const;
    /// Seconds of all plays (infinity without end).
    double totalLength() const;
    /// The play that a point of played time falls in.
    int loopAt(double played) const;
    /// The playhead at a point of played time inside a given play.
    Playhead headAt(int loop, double played) const;
    /// Starts playing: takes the start values.
    void start();
    /// Fires onStepComplete for every play that ended before `loop`; false when killed meanwhile.
    bool crossLoops(int loop);
    /// The last play has ended: onComplete, and a tween of its own is killed.
    void finish();
    /// Stops without any callback (target destroyed, owning sequence killed).
    void drop() { killed_ = true; }
    /// Whether the target (if any) still exists.
    bool targetAlive() const { return !life_ || life_->target; }

    std::shared_ptr<detail::Liveness> life_;
    std::string id_;
    std::function<void()> onComplete_;
    std::function<void()> onStepComplete_;
    std::function<void()> onUpdate_;
    std::function<void()> onKill_;
    double duration_ = 0;
    double delay_ = 0;
    double time_ = 0; // seconds since the tween was started, delay included
    long createdFrame_ = 0;
    int loops_ = 1;
    int loop_ = 0;
    float overshoot_ = 1.70158f;
    Ease ease_ = Ease::OutQuad;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool relative_ = false;
    bool playing_ = true;
    bool begun_ = false;
    bool finished_ = false;
    bool killed_ = false;
    bool nested_ = false; // placed in a sequence, which advances it
};

/// The handle through which tweens are kept and controlled.
using TweenRef = std::shared_ptr<Tween>;

} // namespace platform
