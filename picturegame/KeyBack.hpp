#pragma once
// The plate behind a letter key: named by its key, placed where the key sits, a little larger.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace picturegame {

/// A key's plate. Main thread only.
class KeyBack : public platform::Component {
public:
    /// The key the plate belongs to.
    int index = 0;

    /// Names the plate "back-{index}" and places it under its key.
    void Initial(int keyIndex);

    /// Declares the type (it has no fields files set).
    static void bind(platform::TypeBuilder<KeyBack>& t);
};

} // namespace picturegame
