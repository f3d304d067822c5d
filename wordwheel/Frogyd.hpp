#pragma once
// The coin creature's guide popup "Frogyd": shown the first time a creature sits on a level, it
// lifts the creature above the dim panel beside its text until the player closes it.

#include "core/tanchuang.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "wordwheel/GuideLift.hpp"

#include <string>

namespace wordwheel {

/// The coin creature's guide. Main thread only.
class Frogyd : public core::tanchuang {
public:
    /// The popup's template name.
    static inline const std::string kTemplate = "Frogyd";
    /// The stored key present once the guide has been shown.
    static inline const std::string kShownKey = "4_3frogyd";
    /// Cell size the creature is shown at in the guide.
    static constexpr float ydVsize = 114.9637f;

    /// Opens the guide without the appear animation.
    static void Open();
    /// Click sound; the creature goes back to its cell and the dim panel hides.
    void close();
    /// The back key closes the guide.
    void tyback() override { close(); }

    /// Lists the operations the buttons call.
    static void bind(platform::TypeBuilder<Frogyd>& t);

protected:
    void onEnable() override;
    void start() override;
    void onDisable() override;

private:
    void putBack_();
    GuideLift lift_;
    bool closed_ = false;
};

} // namespace wordwheel
