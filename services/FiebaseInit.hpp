#pragma once
// The start-up step that opens the analytics sink: it runs the back end's dependency check once
// per process, and the sink sends from the moment the check succeeds.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"

namespace services {

class FiebaseInit;

/// The start-up step's statics, in one resettable block.
struct FiebaseInitStatics {
    platform::Ref<FiebaseInit> single;
};

/// Runs the analytics back end's dependency check when it wakes. One per process: the first
/// copy persists, a later one destroys itself without checking again. Main thread only.
class FiebaseInit : public platform::Component {
    static FiebaseInitStatics& state() { return platform::staticState<FiebaseInitStatics>(); }

public:
    /// The kept copy (null until one wakes).
    static FiebaseInit* instance() { return state().single.get(); }

protected:
    /// Starts the check; its outcome is only logged, on the worker thread that completes it.
    void awake() override;
};

} // namespace services
