#pragma once
// Draws a row of underscores under a localised link text, as wide as the text.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace core {

/// Shows the link text of DicKey and underlines it when enabled.
class UnderLine : public platform::Component {
public:
    /// The link label.
    platform::Ref<platform::Text> URL;
    /// The underline label.
    platform::Ref<platform::Text> URL_UderLine;
    /// Text key of the link.
    std::string DicKey;

    /// Underscores for a link width over one underscore's width: nearest, halves to even, at least 1.
    static int underscoresFor(float linkWidth, float underscoreWidth);

    /// Lists the fields.
    static void bind(platform::TypeBuilder<UnderLine>& t);

protected:
    void onEnable() override;
};

} // namespace core
