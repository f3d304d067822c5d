#pragma once
// The win banner's title: each time the banner comes up it shows "excellent", "great" or "good"
// in the stored picture language, by how long the level took.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"

#include <string>
#include <vector>

namespace picturegame {

/// The banner's title picker. Main thread only.
class Bravo : public platform::Component {
public:
    /// The banner's title image.
    platform::Ref<platform::Image> t;
    /// Title sprites: 0 excellent, 1 great, 2 good (empty until a language is loaded).
    std::vector<platform::SpriteRef> titles;

    /// Loads the three banner titles of a language, each with its English fallback.
    void onLanguageChanged(const std::string& type);

    /// Declares the fields files set.
    static void bind(platform::TypeBuilder<Bravo>& t);

protected:
    /// The banner came up: the title for the solve time.
    void onEnable() override;
};

} // namespace picturegame
