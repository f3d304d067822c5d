#pragma once
// One part (A to D) of the level list "Guan2": its title and a row per level.

#include "platform/engine/Component.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace platform {
class GameObject;
class Text;
} // namespace platform

namespace wordwheel_front {

/// A part of the level list.
class theme_gPage : public platform::Component {
public:
    platform::Ref<platform::GameObject> rect; ///< the part's rectangle
    platform::TemplateRef gl;                 ///< the row template (carries theme_gL)
    platform::Ref<platform::Text> title;      ///< the part's title

    /// Fills part `Part` (0 for A) with rows for the levels start to start + num - 1.
    void init(int start, int num, int Part);

    /// Declares the fields files use.
    static void bind(platform::TypeBuilder<theme_gPage>& b);
};

} // namespace wordwheel_front
