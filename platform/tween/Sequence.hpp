#pragma once
// A timeline of tweens and callbacks that plays, loops and dies as one tween.

#include "platform/tween/Tween.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

/// Tweens and callbacks placed on one timeline. Placed tweens belong to the sequence, which
/// advances them; place them fully set up, before the sequence starts playing. A tween that
/// cannot be placed (already placed or started, or the sequence already playing) is left as it
/// was, with a log line. complete() and goTo() jump without firing what lies in between. The
/// sequence's own clock is linear unless setEase is called on it.
class Sequence : public Tween {
public:
    /// An empty sequence.
    explicit Sequence(TweenKey key);

    /// Places a tween at the end of the timeline.
    Sequence& append(TweenRef tween);
    /// Places a tween to start together with the one appended or joined last.
    Sequence& join(TweenRef tween);
    /// Places a tween to start at a point of the timeline.
    Sequence& insert(float atSeconds, TweenRef tween);
    /// Adds a pause at the end of the timeline.
    Sequence& appendInterval(float seconds);
    /// Adds a pause at the start, moving everything placed so far later.
    Sequence& prependInterval(float seconds);
    /// Calls back when the timeline reaches its current end.
    Sequence& appendCallback(std::function<void()> callback);
    /// Calls back when the timeline reaches a point.
    Sequence& insertCallback(float atSeconds, std::function<void()> callback);

protected:
    void begin() override;
    void render(const Playhead& head, bool jump) override;

private:
    friend class Tweens;

    /// A tween or a callback at a point of the timeline.
    struct Entry {
        double start = 0;
        TweenRef tween;
        std::function<void()> callback;
    };
    /// A point where something happens: a callback, or the end of a play of a placed tween.
    struct Mark {
        double time = 0;
        std::size_t entry = 0;
    };

    bool place(double start, const TweenRef& tween);
    bool open(const char* what) const;
    bool contains(const Tween* tween) const;
    void addMarks(std::size_t entry);
    void moveChildren(double time, bool forward, bool events);
    void sweep(double from, double to, bool includeFrom);
    bool reach(const Mark& mark, bool forward);
    double timelineAt(const Playhead& head) const;
    /// Calls visit on every tween placed here, nested ones included.
    void forEachChild(const std::function<void(Tween&)>& visit) const;

    std::vector<Entry> entries_;
    std::vector<std::size_t> byStart_; // entries in order of their start
    std::vector<Mark> marks_;          // in order of time
    double lastStart_ = 0;
    double cursor_ = 0;    // the point of the timeline shown last
    int cursorLoop_ = -1;  // the play that point belongs to
};

/// The handle through which sequences are kept and built.
using SequenceRef = std::shared_ptr<Sequence>;

} // namespace platform
