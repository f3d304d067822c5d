#pragma once
// A word tree that counts leaves in as they fly: each leaf flies along an arc from where it was
// earned into the tree, and the label counts one up as each lands.

#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "wordwheel/suye.hpp"

namespace wordwheel {

class suyeM;

/// The leaf counter's statics, in one resettable block: no counter at process start.
struct suyeMState {
    platform::Ref<suyeM> single;
};

/// The leaf counter. Main thread only.
class suyeM : public suye {
    static suyeMState& mstate() { return platform::staticState<suyeMState>(); }

public:
    /// Seconds between two leaves leaving.
    static constexpr float kLeafGap = 0.1f;
    /// Seconds of a leaf's flight.
    static constexpr float kFlight = 0.5f;

    /// The counter that started last.
    static inline platform::Ref<suyeM>& single = mstate().single;

    /// One flying leaf, with an ArcMove.
    platform::TemplateRef yeArc;
    /// Where the leaves fly to.
    platform::Ref<platform::GameObject> yeimage;
    /// Leaves landed so far: what the label counts.
    int _num = 0;

    /// Flies n leaves from `from` after a delay, and adds them to the total at once.
    void addsuye(int n, platform::GameObject* from, float delay);

    /// Lists the fields.
    static void bind(platform::TypeBuilder<suyeM>& t);

protected:
    void start() override;
    void onDestroy() override;

private:
    platform::Routine leaf_(platform::Ref<platform::GameObject> from, float delay);
};

} // namespace wordwheel
