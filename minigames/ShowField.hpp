#pragma once
// The word-to-emoji answer row of the level-complete panel: the level's phrase above a row of
// its answer emojis, shrunk to fit when there are more than four.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Text.hpp"

#include <string>
#include <vector>

namespace minigames {

/// The answer row. Main thread only.
class ShowField : public platform::Component {
public:
    /// Pitch of the row's emojis at full size.
    static constexpr float kPitch = 165;
    /// Emojis that fit the row at full size.
    static constexpr int kFullSize = 4;

    /// Template of one emoji image (it carries an emojiPrefs).
    platform::TemplateRef emojiPref;
    /// The phrase.
    platform::Ref<platform::Text> Question;
    /// Parent of the row.
    platform::Ref<platform::GameObject> wordPos;
    /// The images made for the row.
    std::vector<platform::Ref<platform::GameObject>> list;

    /// The emojis' scale for a count of them.
    static float scaleFor(int count);
    /// Local x of emoji i of a count of them.
    static float xOf(int i, int count);

    /// Shows the phrase and its answer emojis (what an earlier showing left is cleared first).
    void Show(const std::string& question, const std::vector<std::string>& answer);
    /// Destroys the row's images.
    void Clear();

    /// Declares the fields files set.
    static void bind(platform::TypeBuilder<ShowField>& t);
};

} // namespace minigames
