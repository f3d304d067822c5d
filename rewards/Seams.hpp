#pragma once
// What the quests, offers and rewards call of services that come later: the popup framework,
// the template loader, the strategy interpreter, the two ad controllers, the analytics reporter,
// the leaf counter and the sprite lists. Each service installs its member when it is built; until
// then the member is empty and the caller takes the safe fallback (no popup, no video ready,
// quests left alone, 0 days...). Tests install fakes.

#include "core/MissingService.hpp"
#include "core/ShareClass.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/ui/Sprite.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rewards {

/// The outside operations this folder calls, one member per missing class and operation.
struct RewardsSeams {
    /// tanchuang.CreatPopupForName(name, delay, appear): opens the popup template of that name over the dim panel (ignored while the name is open); the popup framework installs it.
    std::function<void(const std::string& name, float delay, bool appear)> tanchuang_CreatPopupForName;
    /// tanchuang.backAction(popup, delay): the popup's close animation, then its callback; the popup framework installs it.
    std::function<void(platform::GameObject& popup, float delay, std::function<void()> callback)> tanchuang_backAction;
    /// PreLoading.GlobalandTimeAdd(name): queues a template for preloading, kept across scenes (once per name); the template loader installs it.
    std::function<void(const std::string& name)> PreLoading_GlobalandTimeAdd;
    /// PreLoading.GlobalandTimeRemove(name): forgets a template kept across scenes, and its cache entry; the template loader installs it.
    std::function<void(const std::string& name)> PreLoading_GlobalandTimeRemove;
    /// Spesale.open(flag): opens the special-offer popup (flag true: from the offer button); the paid offer popups install it.
    std::function<void(bool flag)> Spesale_open;
    /// NewCelue.questActive(): quests are on for this user (bucket below Quest_enable); the strategy interpreter installs it.
    std::function<bool()> NewCelue_questActive;
    /// NewCelue.ToSpecialCoin() with specialTime: the special offer's coin limit and its short window in seconds; the strategy interpreter installs it.
    std::function<std::pair<int, int>()> NewCelue_ToSpecialCoin;
    /// chelue.dayanz(): whole days since the stored install date; the strategy interpreter installs it.
    std::function<int()> chelue_dayanz;
    /// chelue.freetime: minutes between two free-coins videos; the strategy interpreter installs it.
    std::function<int()> chelue_freetime;
    /// AD.Hascash(span): a rewarded video is cached (and, span false, today's free videos are below the limit); the letter-wheel ad controller installs it.
    std::function<bool(bool span)> AD_Hascash;
    /// AD.cache(): checks for a rewarded video and loads one; the letter-wheel ad controller installs it.
    std::function<void()> AD_cache;
    /// AD.jili(): starts the cached rewarded video, paid by ShareClass::RewardType; the letter-wheel ad controller installs it.
    std::function<void()> AD_jili;
    /// AD.OnPurchase: the purchase event (null while there is no controller); the letter-wheel ad controller installs it.
    std::function<core::DelSendMsg*()> AD_OnPurchase;
    /// AdManager.rewardedAdIsLoaded(): the picture family's facade has a rewarded video loaded; the ad facade installs it.
    std::function<bool()> AdManager_rewardedAdIsLoaded;
    /// StasticsReporter.reportVideo(action): the video report (0 offer tapped, 1 watched, 2 clicked); the analytics reporter installs it.
    std::function<void(int action)> StasticsReporter_reportVideo;
    /// StasticsReporter.reportDailyContinuousLogin(): reports a seven-day box opening and raises "serialday4_7" by 1; the analytics reporter installs it.
    std::function<void()> StasticsReporter_reportDailyContinuousLogin;
    /// finishparent.Instance.ShowDownFinishPs(): a shop closed over the level-complete popup brings its effects back; the popup installs it.
    std::function<void()> finishparent_ShowDownFinishPs;
    /// suye.getTreeNum(): leaves collected; the word tree installs it.
    std::function<int()> suye_getTreeNum;
    /// SpriteListAsset (path, Init): the sprites of a sprite list in list order; the sprite-list loader installs it.
    std::function<std::vector<platform::SpriteRef>(const std::string& path)> SpriteListAsset_load;
    /// DictionaryBuy.OpenDicPanel(): opens the definition panel of the word a video unlocked; the definition purchase installs it.
    std::function<void()> DictionaryBuy_OpenDicPanel;
};

/// The installed seams (reset with the other statics).
inline RewardsSeams& seams() { return platform::staticState<RewardsSeams>(); }

/// Logs once per seam and dropped action that something the player would see did not happen.
void logDroppedOnce(std::string_view seam, std::string_view dropped);

using core::askSeam;
using core::callQuietly;
using core::callSeam;

/// Opens a popup by its template name at once with the appear animation; false when no framework is there.
bool openPopupByName(const std::string& name);

/// Plays a letter-wheel sound effect through the shared state's sound hook (nothing without one).
void playsound(int index);

} // namespace rewards
