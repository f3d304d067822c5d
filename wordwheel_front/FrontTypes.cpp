/*
 * Links the front end to the rest of the program in two separate steps. One enters the component
 * types in the registry under the names that scene and template files use. The other fills seam
 * slots with calls into the popup framework, the curtain, the ad controller and the cloud-save
 * popup. Slots not assigned here stay as they are, and the seam calls use their fallbacks while
 * those are empty.
 */
#include "wordwheel_front/FrontTypes.hpp"

#include "core/TransitionCtrl.hpp"
#include "core/tanchuang.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "services/AD.hpp"
#include "services/FbSavepanl.hpp"
#include "wordwheel_front/CrossPause.hpp"
#include "wordwheel_front/DailyGame.hpp"
#include "wordwheel_front/Fbbtn.hpp"
#include "wordwheel_front/Seams.hpp"
#include "wordwheel_front/SettingP.hpp"
#include "wordwheel_front/Theme_heziAnim.hpp"
#include "wordwheel_front/Theme_logoAnim.hpp"
#include "wordwheel_front/Theme_start.hpp"
#include "wordwheel_front/Theme_startAniControl.hpp"
#include "wordwheel_front/VocabularyCtrl.hpp"
#include "wordwheel_front/WordBtn.hpp"
#include "wordwheel_front/theme_Guan.hpp"
#include "wordwheel_front/theme_Setting.hpp"
#include "wordwheel_front/theme_gL.hpp"
#include "wordwheel_front/theme_gPage.hpp"
#include "wordwheel_front/theme_pL.hpp"
#include "wordwheel_front/theme_pageControl.hpp"
#include "wordwheel_front/theme_pageP.hpp"

namespace wordwheel_front {

void registerFrontTypes() {
    platform::registerType<Theme_heziAnim>("Theme_heziAnim");
    platform::registerType<Theme_logoAnim>("Theme_logoAnim");
    platform::registerType<Theme_start>("Theme_start");
    platform::registerType<Theme_startAniControl>("Theme_startAniControl");
    // The extra template argument names the registered base type; SettingP is entered before
    // theme_Setting, which names it as its base.
    platform::registerType<SettingP, core::tanchuang>("SettingP");
    platform::registerType<theme_Setting, SettingP>("theme_Setting");
    platform::registerType<Fbbtn>("Fbbtn");
    platform::registerType<DailyGame>("DailyGame");
    platform::registerType<CrossPause, core::tanchuang>("CrossPause");
    platform::registerType<CrossHp, core::tanchuang>("CrossHp");
    platform::registerType<theme_pageControl>("theme_pageControl");
    platform::registerType<theme_pageP>("theme_pageP");
    platform::registerType<theme_pL>("theme_pL");
    platform::registerType<theme_Guan>("theme_Guan");
    platform::registerType<theme_gPage>("theme_gPage");
    platform::registerType<theme_gL>("theme_gL");
    platform::registerType<VocabularyCtrl>("VocabularyCtrl");
    platform::registerType<WordBtn>("WordBtn");
}

void installFrontHooks() {
    FrontSeams& seams = FrontSeams::get();
    // The lambdas in this function capture nothing, so they hold no object that could be destroyed
    // before the slot is called.
    seams.tanchuang_CreatPopupForName = [](const std::string& name, float delay, bool appear) {
        core::tanchuang::CreatPopupForName(name, delay, appear);
    };
    seams.tanchuang_nowPopupName = [] { return core::tanchuang::tcName(); };
    seams.tanchuang_tyback = [] { core::tanchuang::routeBackKey(); };
    seams.TransitionCtrl_state = [] {
        // The curtain is fetched at each call because it may be absent. No curtain reads as 0, and
        // a true State() becomes 1, so a caller can tell rest from activity but not moving from
        // closed.
        const core::TransitionCtrl* curtain = core::TransitionCtrl::instance();
        return curtain && curtain->State() ? 1 : 0;
    };
    // A new language (or a restored progress) has other words: the next visit collects anew.
    core::ShareClass::changeEvent.add(&VocabularyCtrl::loadedLevelIndex, [] { VocabularyCtrl::ListClear(); });
    seams.AD_isADcovering = &services::AD::isADcovering;
    seams.AD_pauseType = [] {
        // Without a controller the kind is 0, the same value that seam::AD_pauseType gives for an
        // empty slot.
        const services::AD* controller = services::AD::ad();
        return controller ? controller->pauseType : 0;
    };
    seams.FbSavepanl_open = &services::FbSavepanl::open;
}

} // namespace wordwheel_front
