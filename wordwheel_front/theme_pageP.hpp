#pragma once
// One page of the pack list "Page2": its title and up to four pack tiles. Page 0 holds the
// first two packs, every later page four; tiles past the last pack are hidden.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <vector>

namespace platform {
class Text;
}

namespace wordwheel_front {

class theme_pL;

/// A page of the pack list.
class theme_pageP : public platform::Component {
public:
    platform::Ref<platform::Text> titleT;           ///< the page's title
    std::vector<platform::Ref<theme_pL>> pagel;     ///< the page's four tiles

    /// Fills page `num`: its title, place and tiles.
    void setNum(int num);

    /// Declares the fields files use.
    static void bind(platform::TypeBuilder<theme_pageP>& b);
};

} // namespace wordwheel_front
