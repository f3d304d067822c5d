#pragma once
// The launch home's no-connection notice, closed through the popup mask.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace core {

/// The home's no-connection notice. Main thread only.
class NoConnect : public platform::Component {
public:
    /// The close button: a click, and the mask's current panel closes.
    void NoConnectClose();

    /// Declares the methods files use.
    static void bind(platform::TypeBuilder<NoConnect>& t);
};

} // namespace core
