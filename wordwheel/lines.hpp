#pragma once
// The segmented swipe trail of the plain board: one straight segment per pair of consecutive
// selected keys, taken from a pool, and the finger line from the last selected key on to the
// finger. It follows the shared selection chain of the wheel keys.

#include "platform/engine/Component.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "wordwheel/Xline.hpp"
#include "wordwheel/sline.hpp"

#include <vector>

namespace wordwheel {

class lines;

/// The segmented trail's shared statics, in one resettable block.
struct linesState {
    platform::Ref<lines> running;
};

/// The plain board's trail of pooled segments and the finger line.
class lines : public platform::Component {
    static linesState& state() { return platform::staticState<linesState>(); }

public:
    ~lines() override = default;

    /// The finger line.
    platform::Ref<Xline> xline;
    /// The template of one segment.
    platform::TemplateRef sline;
    /// Idle pooled segments.
    std::vector<platform::Ref<wordwheel::sline>> bsl;
    /// Segments in use, in selection order.
    std::vector<platform::Ref<wordwheel::sline>> Nsl;

    /// The board's running trail (the plain keys alias this slot; set when the trail wakes).
    static platform::Ref<lines>& running() { return state().running; }

    /// Follows a change of the selection chain: one segment more or less, the finger line restarted.
    void change();
    /// A segment for use: an idle one from the pool, else a new one from the template.
    wordwheel::sline* getsline();
    /// Hides every segment (back to the pool) and the finger line.
    void clear();

    /// Lists the fields and the operations files bind.
    static void bind(platform::TypeBuilder<lines>& t);

protected:
    void awake() override;

private:
    wordwheel::sline* makesline_();
    void returnLast_();
    void addSegment_(platform::Vec2 from, platform::Vec2 to);
};

} // namespace wordwheel
