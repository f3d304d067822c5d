/*
 * Passes the reward of a watched video to a popup. watch notes that the popup asked and starts the
 * ad; the listener set by listen then posts the reward to the main thread, where arrived hands it
 * on.
 */
#include "minigames/RewardedPopup.hpp"

#include "minigames/Seams.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/AnimationPlayer.hpp"

#include <utility>

namespace minigames {

void RewardedPopup::listen(platform::Component& popup, std::function<void()> onReward) {
    // Removing first keeps a repeated listen from leaving two listeners for one popup.
    seam::rewardListener_removeOnFinishWithReward(&popup);
    platform::Ref<platform::Component> alive(&popup);
    seam::rewardListener_addOnFinishWithReward(&popup, [this, alive, onReward = std::move(onReward)] {
        // Only the main thread may look at the popup: `this` lives inside it, so it is read there
        // and only while the popup is alive.
        platform::Engine::post([this, alive, onReward] {
            if (alive) arrived(onReward);
        });
    });
}

void RewardedPopup::arrived(const std::function<void()>& onReward) {
    // Reading the mark also clears it, so one watch pays out once, however often the reward is
    // reported.
    if (!std::exchange(asked_, false)) {
        platform::Log::warning("mini-game popup: a reward this popup did not ask for is ignored");
        return;
    }
    onReward();
}

void RewardedPopup::watch(platform::Component& popup) {
    // Marked before the ad call, so that even an immediate reward counts as asked for.
    asked_ = true;
    seam::AdManager_UserChoseToWatchAd(&popup);
}

void RewardedPopup::stopListening(platform::Component& popup) { seam::rewardListener_removeOnFinishWithReward(&popup); }

void RewardedPopup::playButton(platform::Button* button) {
    if (!button) return;
    if (auto* animation = button->getComponent<platform::AnimationPlayer>()) animation->setEnabled(true);
}

void RewardedPopup::stopButton(platform::Button* button, float scale) {
    if (!button) return;
    if (auto* animation = button->getComponent<platform::AnimationPlayer>()) {
        animation->stop();
        animation->setEnabled(false);
    }
    button->transform().setLocalScale({scale, scale, scale});
}

} // namespace minigames
