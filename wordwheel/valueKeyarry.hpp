#pragma once
// The pools that reuse wheel keys and answer cells between the levels of a board scene.

#include "platform/engine/Component.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <vector>

namespace wordwheel {

class KeyParent;
class ValueParent;
class valueKeyarry;

/// The pool of the current board scene, in one resettable block.
struct valueKeyarryState {
    platform::Ref<valueKeyarry> single;
};

/// The board scene's key and cell pools; they grow to the largest level played and are never trimmed.
class valueKeyarry : public platform::Component {
    static valueKeyarryState& state() { return platform::staticState<valueKeyarryState>(); }

public:
    /// The pooled keys.
    std::vector<platform::Ref<KeyParent>> keylist;
    /// The pooled cells.
    std::vector<platform::Ref<ValueParent>> Valuelist;
    /// Parent of new cells.
    platform::Ref<platform::GameObject> valuePanl;
    /// Parent of new keys.
    platform::Ref<platform::GameObject> keyPanl;
    /// The key template.
    platform::TemplateRef Keybtn;
    /// The cell template.
    platform::TemplateRef Valuebtn;
    /// The pool of the board scene, set when it wakes.
    static inline platform::Ref<valueKeyarry>& single = state().single;

    /// A key in its normal look: the first pooled one (still hidden), or a new one; null (logged) when none can be made.
    KeyParent* Getkbtn();
    /// The key forgets its placement, is hidden, unturned and pooled; a key already pooled is left alone.
    void clearK(KeyParent* k);
    /// A shown cell at scale 0: the first pooled one, or a new one; null (logged) when none can be made.
    ValueParent* Getvbtn();
    /// Hides and empties a cell and pools it; a cell already pooled is left alone.
    void clearV(ValueParent* v);

    /// Lists the fields.
    static void bind(platform::TypeBuilder<valueKeyarry>& t);

protected:
    void awake() override;

private:
    ValueParent* makeCell_();
    KeyParent* makeKey_();
};

} // namespace wordwheel
