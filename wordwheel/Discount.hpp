#pragma once
// The lucky-day hint discount, which stays switched off: the lucky-day test answers no, so its
// popup "Discount" never opens; what runs is its step of the letter-wheel home's start-up chain,
// `Isopen`, which passes the turn on through `backevent` while no popup is up.

#include "core/ShareClass.hpp"
#include "core/tanchuang.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace wordwheel {

/// The lucky-day discount's statics, in one resettable block.
struct DiscountState {
    core::DelSendMsg backevent;
};

/// The lucky-day discount popup and its start-up step. Main thread only.
class Discount : public core::tanchuang {
    static DiscountState& state() { return platform::staticState<DiscountState>(); }

public:
    /// The stored lucky-day discount group.
    static inline const std::string kGroupKey = "discounttype4_6";

    /// The popup's message.
    platform::Ref<platform::Text> content;
    /// Raised when the start-up chain may go on to the home's next popup.
    static inline core::DelSendMsg& backevent = state().backevent;

    /// The lucky-day switch: always off.
    static bool isluckday() { return false; }
    /// The start-up step: with the dim panel hidden, raises `backevent`; it never opens the popup.
    static bool Isopen();
    /// The percentage the message names: 50 for an odd discount group, else 20.
    static int percentOff(int group) { return group % 2 != 0 ? 50 : 20; }
    /// The close button: click sound and the close animation.
    void guanbtn();
    /// The back key closes the popup.
    void tyback() override { guanbtn(); }

    /// Lists the fields and the operations the buttons call.
    static void bind(platform::TypeBuilder<Discount>& t);

protected:
    void onEnable() override;
    void start() override;
    /// After the close animation: hides the dim panel and passes the turn on.
    void callback() override;
};

} // namespace wordwheel
