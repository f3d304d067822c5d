#pragma once
// The native ad's choices badge: the network's picture and the link to its page about the ad.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <string>
#include <string_view>

namespace services {

/// The badge. Its picture and link come from the ad network, so both are untrusted: only http(s)
/// addresses are used, the picture is size-capped and decoded defensively, and the link is opened
/// by the phone's services (the system browser), never by the game.
class AdChoices : public platform::Component {
public:
    /// The largest picture accepted, in bytes and in pixels a side.
    static constexpr std::size_t kMaxImageBytes = 256 * 1024;
    static constexpr int kMaxImageSide = 512;
    /// How long the picture's download may take.
    static constexpr float kDownloadSeconds = 8;

    platform::Ref<platform::Image> image;            ///< shows the picture
    platform::Ref<platform::Text> text;              ///< the badge's text
    platform::Ref<platform::CanvasGroup> canvasGroup; ///< hides the badge until its picture is in
    std::string imageUrl;                            ///< the picture's address
    std::string linkURL;                             ///< where a tap leads

    /// Registers the fields and the tap.
    static void bind(platform::TypeBuilder<AdChoices>& t);
    /// Whether an address is one the badge uses: http or https with a host.
    static bool isWebAddress(std::string_view url);
    /// Downloads the picture at imageUrl and shows it, centred; a bad address or picture is logged and the badge stays hidden.
    void LoadAdChoicesImage();
    /// Opens linkURL through the phone's services (a bad address is logged and dropped).
    void AdChoicesTapped();

protected:
    void awake() override;

private:
    platform::Routine download(std::string url);
    void show(bool visible);
};

} // namespace services
