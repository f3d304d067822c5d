#pragma once
// One emoji image of the word-to-emoji mode, shown by its name.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"

#include <string>

namespace minigames {

/// An emoji image. Main thread only.
class emojiPrefs : public platform::Component {
public:
    /// The image that shows the emoji.
    platform::Ref<platform::Image> emoji;

    /// Shows the emoji of a name at its native size; i is its place in its row.
    void SetEmoji(const std::string& name, int i);

    /// Declares the fields files set.
    static void bind(platform::TypeBuilder<emojiPrefs>& t);
};

} // namespace minigames
