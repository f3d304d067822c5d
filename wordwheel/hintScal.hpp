#pragma once
// The short sparkle a hinted letter leaves on its cell: two particle holders sized to the cell
// art, gone after 0.6 s.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace wordwheel {

/// A cell's hint sparkle.
class hintScal : public platform::Component {
public:
    /// Seconds the sparkle lives.
    static constexpr float kLife = 0.6f;
    /// The art sides the two particle holders are drawn for.
    static constexpr float kFirstSide = 83, kSecondSide = 66;

    /// The first particle holder.
    platform::Ref<platform::GameObject> lizi1;
    /// The second particle holder.
    platform::Ref<platform::GameObject> lizi2;
    /// Reference size of the sparkle (a template value).
    float size = 83;

    /// Lists the fields files set.
    static void bind(platform::TypeBuilder<hintScal>& t);

protected:
    void start() override;
};

} // namespace wordwheel
