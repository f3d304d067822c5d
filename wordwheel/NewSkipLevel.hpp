#pragma once
// The timed skip popup "NewSkiplevel" of the board's skip button: it takes the strategy's skip
// price through the board's pay step and the board fills the remaining words one by one; a short
// wallet opens the coin shop once the popup has closed.

#include "core/tanchuang.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace wordwheel {

/// The timed skip popup. Main thread only.
class NewSkipLevel : public core::tanchuang {
public:
    /// The popup's template name.
    static inline const std::string kTemplate = "NewSkiplevel";

    /// The price label.
    platform::Ref<platform::Text> Price;
    /// Opens the coin shop when the close animation ends.
    bool openShop = false;

    /// Opens the popup with the appear animation.
    static void isopen();
    /// The buy button: pays the skip price and starts the timed skip (the shop when short).
    void OnSkipBtnClick();
    /// Click sound and the close animation.
    void Close();
    /// The back key closes the popup.
    void tyback() override { Close(); }

    /// Lists the fields and the operations the buttons call.
    static void bind(platform::TypeBuilder<NewSkipLevel>& t);

protected:
    void onEnable() override;
    void start() override;
    void callback() override;

private:
    bool skipping_ = false;
};

} // namespace wordwheel
