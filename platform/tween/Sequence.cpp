/*
 * Builds a timeline of tweens and callbacks and plays it as one tween. The building calls record
 * entries and stretch the play length; they are refused once the sequence has begun or been
 * killed. begin() then fixes two index lists: entries by start, and marks, the times at which a
 * play ends or a callback is due. From there render() turns each playhead into a timeline point
 * and steps from mark to mark up to it, seeking the placed tweens at each stop. cursor_ and
 * cursorLoop_ remember where the previous render stopped.
 */
#include "platform/tween/Sequence.hpp"

#include "platform/engine/Log.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace platform {
namespace {

double pointOrZero(float seconds, const char* what) {
    if (seconds >= 0 && std::isfinite(seconds)) return seconds;
    Log::warning(std::string("Sequence: invalid ") + what + " " + std::to_string(seconds) + ", using 0");
    return 0;
}

} // namespace

Sequence::Sequence(TweenKey key) : Tween(key, nullptr, 0) { ease_ = Ease::Linear; }

Sequence& Sequence::append(TweenRef tween) {
    // Read before place() stretches the timeline. After tweens of 2 s and 1 s are appended,
    // lastStart_ is 2, and a joined tween starts there too.
    const double at = playLength();
    if (place(at, tween)) lastStart_ = at;
    return *this;
}

Sequence& Sequence::join(TweenRef tween) {
    place(lastStart_, tween);
    return *this;
}

Sequence& Sequence::insert(float atSeconds, TweenRef tween) {
    place(pointOrZero(atSeconds, "insert time"), tween);
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    if (open("add an interval")) setPlayLength(playLength() + pointOrZero(seconds, "interval"));
    return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
    if (!open("add an interval")) return *this;
    const double shift = pointOrZero(seconds, "interval");
    for (Entry& e : entries_) e.start += shift;
    // Shifts with the entries, so that a later join() still lines up with the tween it
    // accompanies.
    lastStart_ += shift;
    setPlayLength(playLength() + shift);
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> callback) {
    if (open("add a callback")) entries_.push_back({playLength(), nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::insertCallback(float atSeconds, std::function<void()> callback) {
    if (!open("add a callback")) return *this;
    const double at = pointOrZero(atSeconds, "callback time");
    entries_.push_back({at, nullptr, std::move(callback)});
    setPlayLength(std::max(playLength(), at));
    return *this;
}

bool Sequence::open(const char* what) const {
    if (!begun() && !killed()) return true;
    Log::warning(std::string("Sequence: cannot ") + what + " once the sequence has started or been killed");
    return false;
}

bool Sequence::place(double start, const TweenRef& tween) {
    if (!open("place a tween")) return false;
    if (!tween) {
        Log::warning("Sequence: cannot place an empty tween");
        return false;
    }
    if (tween->nested_ || tween->begun_ || tween->killed_) {
        Log::warning("Sequence: a tween already placed, started or killed cannot be placed");
        return false;
    }
    const auto* inner = dynamic_cast<const Sequence*>(tween.get());
    if (tween.get() == this || (inner && inner->contains(this))) {
        Log::warning("Sequence: a sequence cannot be placed inside itself");
        return false;
    }
    // Must come before span() is read below: an endless tween would make the play length infinite.
    if (tween->loops_ < 0) {
        Log::warning("Sequence: an endless tween placed in a sequence plays once");
        tween->loops_ = 1;
    }
    tween->nested_ = true;
    tween->time_ = 0; // a delay it waited through on its own starts over on the timeline
    entries_.push_back({start, tween, {}});
    // With start 2, delay 0.5 and two plays of 1 s, the timeline reaches at least 4.5. Loops or
    // delays changed later do not lengthen it.
    setPlayLength(std::max(playLength(), start + tween->span()));
    return true;
}

bool Sequence::contains(const Tween* tween) const {
    bool found = false;
    forEachChild([&](Tween& child) { found = found || &child == tween; });
    return found;
}

void Sequence::forEachChild(const std::function<void(Tween&)>& visit) const {
    for (const Entry& e : entries_) {
        if (!e.tween) continue;
        visit(*e.tween);
        if (const auto* inner = dynamic_cast<const Sequence*>(e.tween.get())) inner->forEachChild(visit);
    }
}

void Sequence::begin() {
    byStart_.resize(entries_.size());
    std::iota(byStart_.begin(), byStart_.end(), std::size_t{0});
    std::stable_sort(byStart_.begin(), byStart_.end(),
                     [this](std::size_t a, std::size_t b) { return entries_[a].start < entries_[b].start; });
    marks_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) addMarks(i);
    std::stable_sort(marks_.begin(), marks_.end(), [](const Mark& a, const Mark& b) { return a.time < b.time; });
}

void Sequence::addMarks(std::size_t entry) {
    const Entry& e = entries_[entry];
    if (!e.tween) {
        marks_.push_back({e.start, entry});
        return;
    }
    // The end of every play of a placed tween, so that its callbacks and ours fire in time order.
    const double first = e.start + e.tween->delay_;
    // Start 2, delay 0.5 and three plays of 1 s give marks at 3.5, 4.5 and 5.5. A zero-length
    // tween gets one mark, as its plays all end at once.
    const int plays = e.tween->duration_ > 0 ? e.tween->loops_ : 1;
    for (int k = 1; k <= plays; ++k) marks_.push_back({first + k * e.tween->duration_, entry});
}

double Sequence::timelineAt(const Playhead& head) const {
    if (ease() == Ease::Linear) return head.position;
    // Back eases overshoot, but the timeline has nothing beyond its ends: an eased 1.1 on 4 s
    // shows 4, not 4.4.
    return std::clamp(double(eased(head.progress)), 0.0, 1.0) * playLength();
}

void Sequence::render(const Playhead& head, bool jump) {
    const double position = timelineAt(head);
    if (jump) {
        moveChildren(position, position >= cursor_, false);
    } else {
        // cursorLoop_ starts at -1, so the first play is fresh too and a mark at time 0 is
        // reached.
        const bool freshPlay = head.loop != cursorLoop_;
        // A restarted play puts every placed tween back to its start before running again.
        if (freshPlay && head.loop > 0 && loopType() != LoopType::Yoyo) {
            moveChildren(0, false, false);
            cursor_ = 0;
        }
        sweep(cursor_, position, freshPlay);
    }
    cursor_ = position;
    cursorLoop_ = head.loop;
}

void Sequence::sweep(double from, double to, bool includeFrom) {
    const bool forward = to >= from;
    const std::size_t count = marks_.size();
    for (std::size_t k = 0; k < count; ++k) {
        const Mark& mark = marks_[forward ? k : count - 1 - k];
        const bool pastFrom = forward ? mark.time > from : mark.time < from;
        const bool beforeTo = forward ? mark.time <= to : mark.time >= to;
        // Leaving out from and including to keeps a mark on the border of two frames from firing
        // twice: going from 1 to 2.5 over marks at 1, 2 and 3 reaches only 2. A fresh play
        // includes its first edge.
        if (!beforeTo || !(pastFrom || (includeFrom && mark.time == from))) continue;
        if (!reach(mark, forward)) return;
    }
    moveChildren(to, forward, true);
}

bool Sequence::reach(const Mark& mark, bool forward) {
    // Tweens move first, so that a callback sees their values at its own moment. The sequence's
    // callbacks also fire on a yoyo's way back, unlike those of the placed tweens.
    moveChildren(mark.time, forward, true);
    if (killed()) return false;
    const Entry& e = entries_[mark.entry];
    if (e.callback) e.callback();
    return !killed();
}

void Sequence::moveChildren(double time, bool forward, bool events) {
    const std::size_t count = byStart_.size();
    for (std::size_t k = 0; k < count; ++k) {
        // Forwards, later starters write last; backwards, earlier ones do. Where two tweens drive
        // one value, rewinding therefore ends on the start value of the earlier one.
        const Entry& e = entries_[byStart_[forward ? k : count - 1 - k]];
        if (!e.tween || e.tween->killed_) continue;
        const double local = time - e.start;
        if (local < 0 && !e.tween->begun_) continue; // not reached yet: its start values wait
        e.tween->seekTo(local, events && forward);
        if (killed()) return;
    }
}

} // namespace platform
