#pragma once
// The full-size picture closes when tapped.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace picturegame {

/// The full-size view's tap (bound to its button). Main thread only.
class ShowerClick : public platform::Component {
public:
    /// Hides the full-size view.
    void OnClick();

    /// Declares the method files bind.
    static void bind(platform::TypeBuilder<ShowerClick>& t);
};

} // namespace picturegame
