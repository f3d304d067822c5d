/*
 * Drives one ad client from buttons and shows what comes back as text. awake creates and
 * initializes the client, then hooks its proxies; each proxy event is posted to the main thread
 * and ends in heard, which keeps the rolling list and, for the kind last shown, the outcome line.
 * The interstitial and reward show buttons call startShow first, so that the outcome collects from
 * a clean start. The client lives until onDestroy.
 */
#include "services/AdLab.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"

namespace services {
namespace {

std::string joined(const std::vector<std::string>& words, const char* separator) {
    std::string text;
    // The separator goes in front of a word once the text has content: {"OnShow", "OnDismiss"}
    // with ", " gives "OnShow, OnDismiss", and an empty list gives an empty text.
    for (const auto& word : words) text += (text.empty() ? "" : separator) + word;
    return text;
}

// The events that belong to a shown ad, as against its loads.
bool isShowEvent(const std::string& event) {
    return event == "OnShow" || event == "OnClick" || event == "OnFinishWithReward" || event == "OnDismiss";
}

} // namespace

void AdLab::bind(platform::TypeBuilder<AdLab>& t) {
    t.field("status", &AdLab::status)
        .field("events", &AdLab::events)
        .field("outcome", &AdLab::outcome)
        .method("showBanner", &AdLab::showBanner)
        .method("hideBanner", &AdLab::hideBanner)
        .method("loadInterstitial", &AdLab::loadInterstitial)
        .method("showInterstitial", &AdLab::showInterstitial)
        .method("loadRewardVideo", &AdLab::loadRewardVideo)
        .method("showRewardVideo", &AdLab::showRewardVideo)
        .method("clearEvents", &AdLab::clearEvents);
}

void AdLab::awake() {
    client_ = std::make_unique<RavelkitClient>();
    client_->SetPreferedBannerSize(BannerSize::Banner_Adaptive);
    if (status) status->setText("starting");
    client_->initialize(this, [this] {
        if (status) status->setText("ready");
        heard("client", "ready");
    });
    // Listening comes after initialize, because the client's proxies exist only from then on.
    listen();
}

void AdLab::onDestroy() {
    if (!client_) return;
    // CleanUp needs the live client, so it comes before the reset.
    client_->CleanUp();
    client_.reset();
}

// Every proxy event is noted on the main thread, in the order the SDK raised them.
void AdLab::listen() {
    // Builds a handler that holds its own copies of both words, since it runs after listen has
    // returned.
    auto note = [this](std::string kind, std::string event) {
        return [this, kind, event](const void*, const AdEventArgs&) {
            // Handlers run on the SDK's thread, so the texts and lists are touched only in the
            // posted step. The Ref is tested there because the component may be destroyed in
            // between.
            platform::Engine::post([ref = platform::Ref<AdLab>(this), kind, event] {
                if (ref) ref->heard(kind, event);
            });
        };
    };
    RewardVideoAdListener& reward = client_->rewardProxy();
    reward.OnSuccess().add(this, note("reward", "OnSuccess"));
    reward.OnFailure().add(this, note("reward", "OnFailure"));
    reward.OnShow().add(this, note("reward", "OnShow"));
    reward.OnFinishWithReward().add(this, note("reward", "OnFinishWithReward"));
    reward.OnClick().add(this, note("reward", "OnClick"));
    reward.OnDismiss().add(this, note("reward", "OnDismiss"));
    InterstitialAdListener& inter = client_->interstitialProxy();
    inter.OnSuccess().add(this, note("inter", "OnSuccess"));
    inter.OnFailure().add(this, note("inter", "OnFailure"));
    inter.OnShow().add(this, note("inter", "OnShow"));
    inter.OnClick().add(this, note("inter", "OnClick"));
    inter.OnDismiss().add(this, note("inter", "OnDismiss"));
    BannerAdListener& banner = client_->bannerProxy();
    banner.OnSuccess().add(this, note("banner", "OnSuccess"));
    banner.OnFailure().add(this, note("banner", "OnFailure"));
    banner.OnClick().add(this, note("banner", "OnClick"));
}

void AdLab::heard(const std::string& kind, const std::string& event) {
    const std::string line = kind + " " + event;
    platform::Log::info("ad lab: " + line);
    lines_.push_back(line);
    while (lines_.size() > kListedEvents) lines_.pop_front();
    if (events) events->setText(joined({lines_.begin(), lines_.end()}, "\n"));
    // After a reward show, "reward OnShow" passes, while "reward OnSuccess" from a load and
    // "reward shown" from the show's callback stay in the list only. Banner events never pass,
    // since no show sets that kind.
    if (kind == showKind_ && isShowEvent(event)) {
        sinceShow_.push_back(event);
        if (outcome) outcome->setText(showKind_ + ": " + joined(sinceShow_, ", "));
    }
}

void AdLab::showBanner() { client_->ShowBanner(0, BannerPosition::Bottom); }
void AdLab::hideBanner() { client_->SetBannerVisibility(false); }
void AdLab::loadInterstitial() { client_->LoadInterstitial(); }
void AdLab::loadRewardVideo() { client_->LoadRewardVideo(); }

void AdLab::showInterstitial() {
    // Comes before the routine starts, so an event raised early in the show already finds its kind
    // set.
    startShow("inter");
    startRoutine(client_->ShowInterstitialCo(0, [this](bool shown) { heard("inter", shown ? "shown" : "refused"); }));
}

void AdLab::showRewardVideo() {
    startShow("reward");
    startRoutine(client_->ShowRewardAdCo([this](bool shown) { heard("reward", shown ? "shown" : "refused"); }));
}

// The outcome line starts over with each show.
void AdLab::startShow(const char* kind) {
    showKind_ = kind;
    sinceShow_.clear();
    if (outcome) outcome->setText(showKind_ + ":");
}

void AdLab::clearEvents() {
    lines_.clear();
    sinceShow_.clear();
    // With no kind set, later events of a show still running are listed but add nothing to the
    // outcome until the next show.
    showKind_.clear();
    if (events) events->setText("");
    if (outcome) outcome->setText("");
}

} // namespace services
