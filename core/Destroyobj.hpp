#pragma once
// An object that removes itself a while after it starts (one-off effects).

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace core {

/// Destroys its object time seconds after it starts.
class Destroyobj : public platform::Component {
public:
    /// Seconds the object lives after it starts.
    float time = 0;

    /// Lists the fields.
    static void bind(platform::TypeBuilder<Destroyobj>& t);

protected:
    void start() override;
};

} // namespace core
