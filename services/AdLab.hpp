#pragma once
// Scene "AdLab": one ad client with buttons to load and show each kind of ad, and the events its
// listener proxies raise, listed as they come.

#include "services/RavelkitClient.hpp"

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Text.hpp"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace services {

/// The harness: its client is named after the object it sits on ("AdLab").
class AdLab : public platform::Component {
public:
    /// How many event lines the list keeps.
    static constexpr std::size_t kListedEvents = 18;

    platform::Ref<platform::Text> status;   ///< "starting" until the client is ready, then "ready"
    platform::Ref<platform::Text> events;   ///< the latest events, one a line, newest last
    platform::Ref<platform::Text> outcome;  ///< the shown ad's events since the last show ("reward: OnShow, OnDismiss")

    /// Registers the fields and the buttons' methods.
    static void bind(platform::TypeBuilder<AdLab>& t);
    /// Places the banner at the bottom and loads it.
    void showBanner();
    /// Hides the banner.
    void hideBanner();
    /// Loads an interstitial.
    void loadInterstitial();
    /// Shows the interstitial (polled).
    void showInterstitial();
    /// Loads a rewarded video.
    void loadRewardVideo();
    /// Shows the rewarded video (polled).
    void showRewardVideo();
    /// Empties the lists.
    void clearEvents();

protected:
    void awake() override;
    void onDestroy() override;

private:
    void listen();
    void heard(const std::string& kind, const std::string& event);
    void startShow(const char* kind);

    std::unique_ptr<RavelkitClient> client_;
    std::deque<std::string> lines_;
    std::vector<std::string> sinceShow_;
    std::string showKind_;
};

} // namespace services
