/*
 * Looks up each call's std::function in the one MiniGameSeams block at the moment of the call, so
 * a seam installed or replaced later takes effect at once. Reports and the interstitial skip an
 * empty seam silently, and the yes-or-no questions answer false. The scene change, the rewarded
 * video, the emoji and the zipped text go through core::reportMissingService instead. Sound and
 * the test log read the hooks of core::ShareClass, so resetting the block here does not touch
 * them.
 */
#include "minigames/Seams.hpp"

#include "core/MissingService.hpp"
#include "core/ShareClass.hpp"
#include "platform/engine/Statics.hpp"

#include <type_traits>

namespace minigames {
namespace {

/// Calls a reporter seam when it is installed; a missing report is not visible to the player.
template <class... Args>
void report(const std::function<void(Args...)>& reporter, const std::type_identity_t<Args>&... args) {
    // The argument types are deduced from the reporter alone; type_identity_t keeps the passed
    // values out of it. Otherwise a reporter of const std::string& and a std::string argument
    // would deduce two different types and not compile.
    if (reporter) reporter(args...);
}

} // namespace

MiniGameSeams& MiniGameSeams::get() { return platform::staticState<MiniGameSeams>(); }

namespace seam {

void CutAnim_LoadScene(const std::string& scene, float delay) {
    if (auto& load = MiniGameSeams::get().CutAnim_LoadScene) {
        load(scene, delay);
        return;
    }
    core::reportMissingService("CutAnim_LoadScene", "scene \"" + scene + "\" is not loaded");
}

bool AdManager_rewardedAdIsLoaded() {
    auto& loaded = MiniGameSeams::get().AdManager_rewardedAdIsLoaded;
    // The test of the seam comes first because calling an empty std::function throws
    // std::bad_function_call.
    return loaded && loaded();
}

void AdManager_UserChoseToWatchAd(const void* owner) {
    if (auto& watch = MiniGameSeams::get().AdManager_UserChoseToWatchAd) {
        watch(owner);
        return;
    }
    core::reportMissingService("AdManager_UserChoseToWatchAd", "no rewarded video is shown");
}

void AdManager_ShowInterAd() {
    if (auto& show = MiniGameSeams::get().AdManager_ShowInterAd) show();
}

void rewardListener_addOnFinishWithReward(const void* owner, std::function<void()> handler) {
    // The owner pointer is the key for removal: the same pointer has to go to
    // rewardListener_removeOnFinishWithReward.
    if (auto& add = MiniGameSeams::get().rewardListener_addOnFinishWithReward) add(owner, std::move(handler));
}

void rewardListener_removeOnFinishWithReward(const void* owner) {
    if (auto& remove = MiniGameSeams::get().rewardListener_removeOnFinishWithReward) remove(owner);
}

platform::SpriteRef WebPResources_GetEmoji(const std::string& name) {
    if (auto& load = MiniGameSeams::get().WebPResources_GetEmoji) return load(name);
    core::reportMissingService("WebPResources_GetEmoji", "the emoji \"" + name + "\" shows empty");
    // Callers have to accept a null sprite here.
    return nullptr;
}

std::string Generalfunction_readZipTxt(const std::string& path) {
    if (auto& read = MiniGameSeams::get().Generalfunction_readZipTxt) return read(path);
    core::reportMissingService("Generalfunction_readZipTxt", "the zipped text \"" + path + "\" reads empty");
    return {};
}

void FlurryMsg_isMiniGame(bool on) { report(MiniGameSeams::get().FlurryMsg_isMiniGame, on); }
void FlurryMsg_ReportEnterTimes(int game) { report(MiniGameSeams::get().FlurryMsg_ReportEnterTimes, game); }
void FlurryMsg_OnSelectMode(const std::string& mode) { report(MiniGameSeams::get().FlurryMsg_OnSelectMode, mode); }
void FlurryMsg_ReportMiniJili(const std::string& source) { report(MiniGameSeams::get().FlurryMsg_ReportMiniJili, source); }
void TestFlurry_Report_MiniGame_Click(const std::string& button) {
    report(MiniGameSeams::get().TestFlurry_Report_MiniGame_Click, button);
}

void FlurryMsg_SetMode(int game) { report(MiniGameSeams::get().FlurryMsg_SetMode, game); }
void FlurryMsg_OnMiniFinish(int game, int continues, int score) {
    report(MiniGameSeams::get().FlurryMsg_OnMiniFinish, game, continues, score);
}
void TestFlurry_Report_MiniGame_Point(int score) { report(MiniGameSeams::get().TestFlurry_Report_MiniGame_Point, score); }
void TestFlurry_Report_MiniGame_Continue(int count) {
    report(MiniGameSeams::get().TestFlurry_Report_MiniGame_Continue, count);
}

bool AD_isADcovering() {
    auto& covering = MiniGameSeams::get().AD_isADcovering;
    return covering && covering();
}

void Theme_LeafAnim_play(platform::GameObject* leaf, bool grow) {
    auto& play = MiniGameSeams::get().Theme_LeafAnim_play;
    // The seam takes a reference, so a null leaf is dropped before it is dereferenced.
    if (leaf && play) play(*leaf, grow);
}

void PlaySound_playsound(int index) {
    if (auto& play = core::ShareClass::hooks.playSound) play(index);
}

void testEvent_Gaevent(const std::string& text) {
    if (auto& log = core::ShareClass::hooks.testLog) log(text);
}

} // namespace seam
} // namespace minigames
