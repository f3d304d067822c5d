#pragma once
// The plate behind an answer slot: named by its slot and placed where the slot's letter sits.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>
#include <vector>

namespace picturegame {

/// A slot's plate. Main thread only.
class ValueBack : public platform::Component {
public:
    /// The slot the plate belongs to.
    int index = 0;

    /// Names the plate "back-{i}" and places it among the phrase's words.
    void Initial(int i, const std::vector<std::string>& phase);

    /// Declares the type (it has no fields files set).
    static void bind(platform::TypeBuilder<ValueBack>& t);
};

} // namespace picturegame
