#include "wordwheel_front/FrontTypes.hpp"

#include "core/TransitionCtrl.hpp"
#include "core/tanchuang.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "services/AD.hpp"
#include "services/jiluActivetime.hpp"
#include "wordwheel_front/CrossGame.hpp"
#include "wordwheel_front/CrossPause.hpp"
#include "wordwheel_front/DailyGame.hpp"
#include "wordwheel_front/Fbbtn.hpp"
#include "wordwheel_front/Seams.hpp"
#include "wordwheel_front/Theme_logoAnim.hpp"
#include "wordwheel_front/Theme_start.hpp"
#include "wordwheel_front/theme_Setting.hpp"

namespace wordwheel_front {

void registerFrontTypes() {
    platform::registerType<Theme_logoAnim>("Theme_logoAnim");
    platform::registerType<Theme_start>("Theme_start");
    platform::registerType<theme_Setting>("theme_Setting");
    platform::registerType<Fbbtn>("Fbbtn");
    platform::registerType<CrossGame>("CrossGame");
    platform::registerType<DailyGame>("DailyGame");
    platform::registerType<CrossPause, core::tanchuang>("CrossPause");
}

void installFrontHooks() {
    FrontSeams& seams = FrontSeams::get();
    seams.tanchuang_CreatPopupForName = [](const std::string& name, float delay, bool appear) {
        core::tanchuang::CreatPopupForName(name, delay, appear);
    };
    seams.tanchuang_nowPopupName = [] { return core::tanchuang::tcName(); };
    seams.tanchuang_tyback = [] { core::tanchuang::routeBackKey(); };
    seams.TransitionCtrl_state = [] {
        const core::TransitionCtrl* curtain = core::TransitionCtrl::instance();
        return curtain && curtain->State() ? 1 : 0;
    };
    services::jiluActivetime::secondCounted().add(&CrossGame::LevelTime, [] { ++CrossGame::LevelTime; });
    seams.AD_isADcovering = &services::AD::isADcovering;
    seams.AD_pauseType = [] {
        const services::AD* controller = services::AD::ad();
        return controller ? controller->pauseType : 0;
    };
}

} // namespace wordwheel_front
