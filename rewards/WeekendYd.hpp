#pragma once
// The weekend-quest introduction: shown once per install from the letter-wheel home's start-up
// chain while a weekend quest runs; its play button enters the board.

#include "core/tanchuang.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace rewards {

/// The weekend introduction popup (template "WeekendYd").
class WeekendYd : public core::tanchuang {
public:
    /// The popup's template name.
    static inline const std::string kTemplate = "WeekendYd";
    /// Stored 1 once the introduction (or the quest panel during a weekend quest) was shown.
    static inline const std::string kShownKey = "weekquestyd4_9";

    /// The introduction text.
    platform::Ref<platform::Text> content;

    /// Opens the introduction when a weekend quest runs for an English player who has not seen it; true when it opened.
    static bool open();
    /// The play button: the board, through the home's held load.
    void Go();
    /// The close button and the back key: the close animation.
    void back();
    /// The back key closes.
    void tyback() override { back(); }

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<WeekendYd>& b);

protected:
    void onEnable() override;
    void start() override;
    void callback() override;
};

} // namespace rewards
