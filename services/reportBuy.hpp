#pragma once
// A button's mark of a purchase intent: which kind of item the player reached for.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>

namespace services {

/// Marks a purchase intent when its button is pressed. Main thread only.
class reportBuy : public platform::Component {
public:
    /// The kind of item the button stands for (set in the scene).
    std::string str;

    /// Registers the field and the button's method.
    static void bind(platform::TypeBuilder<reportBuy>& t);
    /// Sets the reporter's purchase-intent marker to this button's kind.
    void button();
};

} // namespace services
