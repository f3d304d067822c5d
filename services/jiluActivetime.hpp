#pragma once
// The play-time counter: whole seconds of play by English players, kept in the store for the
// analytics reports, and the clock of the letter-wheel levels, which the boards listen to.

#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"

#include <string>

namespace services {

class jiluActivetime;

/// The counter's statics, in one resettable block: process-start values below.
struct jiluActivetimeStatics {
    int totaltime = 0;
    platform::Ref<jiluActivetime> single;
    platform::Event<> secondCounted;
};

/// Counts a second of game time at a time while it exists. One per process, woken in the
/// splash: the first copy persists, a later one destroys itself and counts nothing. Main thread only.
class jiluActivetime : public platform::Component {
    static jiluActivetimeStatics& state() { return platform::staticState<jiluActivetimeStatics>(); }

public:
    /// Where `totaltime` is stored.
    static inline const std::string kStoredKey = "activetime";

    /// Seconds played while the letter-wheel language is English, as of now.
    static inline int& totaltime = state().totaltime;

    /// The kept copy (null until one wakes).
    static jiluActivetime* instance() { return state().single.get(); }
    /// Raised after every counted second, whatever the language; the level clocks add it.
    static platform::Event<>& secondCounted() { return state().secondCounted; }

protected:
    /// Becomes the kept copy, or has its duplicate object destroyed.
    void awake() override;
    /// Reads the stored total and starts counting.
    void start() override;
    /// Stores the total when the app is paused.
    void onApplicationPause(bool paused) override;
    /// Stores the total when the app closes.
    void onDestroy() override;

private:
    platform::Routine count();
    void store() const;
};

} // namespace services
