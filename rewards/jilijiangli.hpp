#pragma once
// The free-coins claim popup the ad layer opens after a paid free-coins video: claim the coins
// with their flight, or claim them at once and watch another video. The coins are paid once,
// whichever buttons are pressed and however often.

#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "rewards/VideoPopup.hpp"

#include <string>

namespace rewards {

/// The claim popup (template "jianglipanl").
class jilijiangli : public VideoPopup {
public:
    /// The popup's template name.
    static inline const std::string kTemplate = "jianglipanl";
    /// Seconds from the claim to the popup's close.
    static constexpr float kCloseAfterClaim = 1.5f;

    /// The coins a video pays.
    platform::Ref<platform::Text> cointext;
    /// The claim button.
    platform::Ref<platform::Button> btn;
    /// The claim-and-watch button.
    platform::Ref<platform::Button> claimAndWatch;
    /// The particles.
    platform::Ref<platform::GameObject> lizi;
    /// Where the claimed coins fly from.
    platform::Ref<platform::GameObject> coinPos;
    /// The coins were claimed.
    bool iscollect = false;

    /// Opens the claim popup at once with the appear animation.
    static void Open();
    /// Claim: pays the coins with their flight (once), then closes.
    void getjilicoin();
    /// Claim and watch: pays the coins at once unless claimed, removes the popup and starts another video.
    void claimAndwatch();
    /// Close button: click sound, back, particles hidden.
    void backbtn();
    /// Finishes the coin counter's count and closes.
    void back();
    /// The back key, like the close button.
    void tyback() override { backbtn(); }

    /// Lists the fields and the buttons' methods.
    static void bind(platform::TypeBuilder<jilijiangli>& t);

protected:
    void start() override;
    void onDestroy() override;

private:
    bool bothEnabled() const;

};

} // namespace rewards
