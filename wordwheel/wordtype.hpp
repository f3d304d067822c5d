#pragma once
// One part of speech of a definition: its label over its meanings, each meaning with its example
// sentences when the word may show them.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/engine/Math.hpp"
#include "platform/ui/Text.hpp"
#include "wordwheel/DictionaryValue.hpp"

#include <string>

namespace wordwheel {

/// A part-of-speech row of the definition panel and the after-level pager.
class wordtype : public platform::Component {
public:
    /// The left inset of a part with a single, unnumbered meaning.
    static constexpr float kSingleInset = 70;
    /// The object name of an example line.
    static inline const std::string kExampleName = "Example";
    /// The row's height beyond its meaning list (the label above it).
    static constexpr float kLabelSpace = 70;

    /// The part-of-speech label.
    platform::Ref<platform::Text> type;
    /// The vertical list of meaning lines.
    platform::Ref<platform::GameObject> Meaning;
    /// The colour of example lines.
    platform::Color c;
    /// One meaning line (`Wtext`).
    platform::TemplateRef Wttran;
    /// The left inset of a numbered list.
    float leftnum = 100;

    /// Fills the row with a part of speech and sizes it to its lines.
    void set(const meanP& part);
    /// The line as shown: first letter upper case, " - " and " / " closed up, a full stop after a final letter.
    static std::string cleanLine(const std::string& line);

    /// Lists the fields.
    static void bind(platform::TypeBuilder<wordtype>& t);

private:
    void addLine_(const std::string& number, const std::string& line, const platform::Color* colour);
};

} // namespace wordwheel
