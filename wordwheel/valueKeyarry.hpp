#pragma once
// The pool that reuses answer cells between the levels of a board scene. (The wheel keys'
// half of the pool joins it with the wheel key class.)

#include "platform/engine/Component.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <vector>

namespace wordwheel {

class ValueParent;
class valueKeyarry;

/// The pool of the current board scene, in one resettable block.
struct valueKeyarryState {
    platform::Ref<valueKeyarry> single;
};

/// The board scene's cell pool; it grows to the largest level played and is never trimmed.
class valueKeyarry : public platform::Component {
    static valueKeyarryState& state() { return platform::staticState<valueKeyarryState>(); }

public:
    /// The pooled cells.
    std::vector<platform::Ref<ValueParent>> Valuelist;
    /// Parent of new cells.
    platform::Ref<platform::GameObject> valuePanl;
    /// The cell template.
    platform::TemplateRef Valuebtn;
    /// The pool of the board scene, set when it wakes.
    static inline platform::Ref<valueKeyarry>& single = state().single;

    /// A shown cell at scale 0: the first pooled one, or a new one; null (logged) when none can be made.
    ValueParent* Getvbtn();
    /// Hides and empties a cell and pools it; a cell already pooled is left alone.
    void clearV(ValueParent* v);

    /// Lists the fields.
    static void bind(platform::TypeBuilder<valueKeyarry>& t);

protected:
    void awake() override;

private:
    ValueParent* takePooled_();
    ValueParent* makeCell_();
};

} // namespace wordwheel
