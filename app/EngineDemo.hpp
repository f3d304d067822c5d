#pragma once
// The small scene the binary opens until the game's own first scene exists: it shows that the
// engine runs its frames, routines, delayed calls, tweens and preference store.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace app {

/// Spins its emblem, counts the launches in the store and reports once a second.
class EngineDemo : public platform::Component {
public:
    platform::Ref<platform::GameObject> emblem;  ///< the object that spins

    /// Registers the fields and methods.
    static void bind(platform::TypeBuilder<EngineDemo>& t);
    /// Writes a status line (called by name every second).
    void report();

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    platform::Routine pulse();

    long frames_ = 0;
};

} // namespace app
