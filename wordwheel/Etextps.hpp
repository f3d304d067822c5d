#pragma once
// One row of the bonus-word panel: a found bonus word.

#include "platform/engine/Component.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace wordwheel {

/// The rows' statics, in one resettable block.
struct EtextpsState {
    int total = 0;
};

/// A row of the bonus-word panel.
class Etextps : public platform::Component {
    static EtextpsState& state() { return platform::staticState<EtextpsState>(); }

public:
    /// Rows filled since the current level was set up.
    static inline int& total = state().total;
    /// The word's label.
    platform::Ref<platform::Text> text;
    /// A second label, hidden on every row.
    platform::Ref<platform::Text> jibText;

    /// Shows a word on the row and counts it.
    void setValue(const std::string& word);

    /// Lists the fields.
    static void bind(platform::TypeBuilder<Etextps>& t);
};

} // namespace wordwheel
