#include "minigames/RewardedPopup.hpp"

#include "minigames/Seams.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/ui/AnimationPlayer.hpp"

namespace minigames {

void RewardedPopup::listen(platform::Component& popup, std::function<void()> onReward) {
    seam::rewardListener_removeOnFinishWithReward(&popup);
    platform::Ref<platform::Component> alive(&popup);
    seam::rewardListener_addOnFinishWithReward(&popup, [alive, onReward = std::move(onReward)] {
        platform::Engine::post([alive, onReward] {
            if (alive) onReward();
        });
    });
}

void RewardedPopup::watch(platform::Component& popup) { seam::AdManager_UserChoseToWatchAd(&popup); }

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
