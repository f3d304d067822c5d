#pragma once
// A persistent component with a first-launch routine and generic game events that scenes may
// bind. No screen binds them yet: it wakes in the splash and only keeps itself alive.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>

namespace services {

class DoNotDestroy;

/// The persistent component's statics, in one resettable block.
struct DoNotDestroyStatics {
    platform::Ref<DoNotDestroy> instance;
};

/// One per process: the first one woken persists, a later copy destroys itself. Main thread only.
class DoNotDestroy : public platform::Component {
    static DoNotDestroyStatics& state() { return platform::staticState<DoNotDestroyStatics>(); }

public:
    /// Stored 1 once the first-launch routine has run (default 0).
    static inline const std::string kFirstEnterScreenKey = "first_enter_screen";
    /// Present when the first load was recorded.
    static inline const std::string kFirstEnterLoadKey = "first_enter_load";
    /// The stored app version as a float, which the attribution milestones read.
    static inline const std::string kVersionKey = "version";
    /// The version stored on a later launch without a recorded first load.
    static constexpr float kLaterLaunchVersion = 2;

    /// The persistent instance (null until one wakes).
    static DoNotDestroy* instance() { return state().instance.get(); }

    /// Registers the operations scenes may bind.
    static void bind(platform::TypeBuilder<DoNotDestroy>& t);
    /// The first-launch routine: stores the version and, on the first launch, reports the screen.
    void InvokeToDo();
    /// An interstitial shown.
    void EventFullAds();
    /// A rewarded video shown, by its source.
    void EventVideoAds(const std::string& source);
    /// A level passed.
    void EventPassed(const std::string& world, int level);
    /// A level started.
    void EventLvIn(const std::string& world, int level);
    /// A booster used on a level.
    void EventLvBoost(const std::string& world, int level, const std::string& boost);
    /// A level continued.
    void EventReborn(const std::string& source, const std::string& world, int level);
    /// A comic bought in the shop.
    void EventComic(const std::string& source);

protected:
    /// Becomes the instance and persists across scene loads, or has its duplicate object destroyed.
    void awake() override;
};

} // namespace services
