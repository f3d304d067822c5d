#pragma once
// One line of a definition: a meaning (numbered when its part of speech has several) or one of
// its example sentences.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Text.hpp"

namespace wordwheel {

/// A meaning line of a definition row.
class Wtext : public platform::Component {
public:
    /// The number before a meaning ("" for an unnumbered line).
    platform::Ref<platform::Text> num;
    /// The line itself.
    platform::Ref<platform::Text> selftext;

    /// Lists the fields.
    static void bind(platform::TypeBuilder<Wtext>& t) { t.field("num", &Wtext::num).field("selftext", &Wtext::selftext); }
};

} // namespace wordwheel
