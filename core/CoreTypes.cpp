/*
 * Connects the core's component classes to the platform by name, and fills in callbacks that
 * lower-level shared code calls without knowing those classes. The two functions do separate jobs:
 * one hands C++ types and their string names to the type registry, the other assigns small lambdas
 * to hook objects held elsewhere. Nothing is created here and no component runs. The lambdas do
 * their work later, when the owner of a hook calls it, and the home screen is looked up at that
 * moment.
 */
#include "core/CoreTypes.hpp"

#include "core/ArcMove.hpp"
#include "core/AudioManager.hpp"
#include "core/BgmController.hpp"
#include "core/btnOnclick.hpp"
#include "core/ButtonAnim.hpp"
#include "core/buttonevent.hpp"
#include "core/CameraScript.hpp"
#include "core/CanvasMatch.hpp"
#include "core/CanvasScale.hpp"
#include "core/Destroyobj.hpp"
#include "core/donghua.hpp"
#include "core/maxsudongh.hpp"
#include "core/mianbsz.hpp"
#include "core/questbutton.hpp"
#include "core/saoguang.hpp"
#include "core/Saoguangbtn.hpp"
#include "core/scbtn.hpp"
#include "core/scjinbi.hpp"
#include "core/SplashMatch.hpp"
#include "core/UnderLine.hpp"
#include "core/WindowsAnim.hpp"
#include "core/CoinAnim.hpp"
#include "core/CoinPanel.hpp"
#include "core/CutAnim.hpp"
#include "core/GameCommon.hpp"
#include "core/GameData.hpp"
#include "core/LanguageManager.hpp"
#include "core/LanguageService.hpp"
#include "core/LanguageText.hpp"
#include "core/MySprite.hpp"
#include "core/NoConnect.hpp"
#include "core/PanelMask.hpp"
#include "core/PlaySound.hpp"
#include "core/PreLoading.hpp"
#include "core/PictureSeams.hpp"
#include "core/Quit.hpp"
#include "core/Rate.hpp"
#include "core/Setting.hpp"
#include "core/SettingSwitch.hpp"
#include "core/ShareClass.hpp"
#include "core/Splash.hpp"
#include "core/StartGame.hpp"
#include "core/ToggleGroupManager.hpp"
#include "core/TransitionCtrl.hpp"
#include "core/coinefect.hpp"
#include "core/multiLangHanderSprite.hpp"
#include "core/multiLangHandler.hpp"
#include "core/tanchuang.hpp"
#include "core/tuisong.hpp"
#include "core/UIAnim.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace core {

// The string is the key by which a type is found, and it is written out separately from the class
// name. Renaming a class in C++ therefore leaves the key as it was, while changing a string cuts
// off data that still uses the old one.
void registerCoreTypes() {
    platform::registerType<multiLangHandler>("multiLangHandler");
    platform::registerType<multiLangHanderSprite>("multiLangHanderSprite");
    platform::registerType<LanguageManager>("LanguageManager");
    platform::registerType<Splash>("Splash");
    platform::registerType<tuisong>("tuisong");
    platform::registerType<TransitionCtrl>("TransitionCtrl");
    platform::registerType<CutAnim>("CutAnim");
    platform::registerType<PlaySound>("PlaySound");
    platform::registerType<BgmController>("BgmController");
    platform::registerType<AudioManager>("AudioManager");
    platform::registerType<PreLoading>("PreLoading");
    platform::registerType<tanchuang>("tanchuang");
    platform::registerType<LanguageText>("LanguageText");
    platform::registerType<GameCommon>("GameCommon");
    platform::registerType<GameData>("GameData");
    platform::registerType<CoinPanel>("CoinPanel");
    platform::registerType<CoinAnim>("CoinAnim");
    platform::registerType<scjinbi>("scjinbi");
    platform::registerType<ArcMove>("ArcMove");
    platform::registerType<coinefect>("coinefect");
    platform::registerType<buttonevent>("buttonevent");
    // A second type argument ties these four button types to buttonevent, which is registered
    // under its own name just above. A new class of this family needs the same argument, since the
    // one-argument form would record no link to buttonevent.
    platform::registerType<btnOnclick, buttonevent>("btnOnclick");
    platform::registerType<questbutton, buttonevent>("questbutton");
    platform::registerType<Saoguangbtn, buttonevent>("Saoguangbtn");
    platform::registerType<scbtn, buttonevent>("scbtn");
    platform::registerType<ButtonAnim>("ButtonAnim");
    platform::registerType<donghua>("donghua");
    platform::registerType<maxsudongh>("maxsudongh");
    platform::registerType<saoguang>("saoguang");
    platform::registerType<WindowsAnim>("WindowsAnim");
    platform::registerType<Destroyobj>("Destroyobj");
    platform::registerType<CanvasMatch>("CanvasMatch");
    platform::registerType<SplashMatch>("SplashMatch");
    platform::registerType<CameraScript>("CameraScript");
    platform::registerType<CanvasScale>("CanvasScale");
    platform::registerType<mianbsz>("mianbsz");
    platform::registerType<UnderLine>("UnderLine");
    platform::registerType<PanelMask>("PanelMask");
    platform::registerType<UIAnim>("UIAnim");
    platform::registerType<Rate>("Rate");
    platform::registerType<StartGame>("StartGame");
    platform::registerType<Setting>("Setting");
    // SettingSwitch appears only as the second argument here and gets no name of its own in this
    // list, unlike buttonevent.
    platform::registerType<SettingMusicBtn, SettingSwitch>("SettingMusicBtn");
    platform::registerType<SettingSFXbtn, SettingSwitch>("SettingSFXbtn");
    platform::registerType<Quit>("Quit");
    platform::registerType<ToggleGroupManager>("ToggleGroupManager");
    platform::registerType<NoConnect>("NoConnect");
}

void installCoreHooks() {
    LanguageService::installHooks();
    // Routing the call through a hook lets ShareClass trigger the sprite language setup without
    // depending on MySprite.
    ShareClass::hooks.reloadSprites = [] { MySprite::initLangue(); };
    pictureSeams().StartGame_ShowCoinPanel = [] {
        // The instance is fetched on every call instead of being captured, so the hook can be
        // installed before a home screen exists and holds no stale pointer after one is gone. With
        // no home present the request does nothing.
        if (StartGame* home = StartGame::instance()) home->ShowCoinPanel();
    };
    pictureSeams().StartGame_HideCoinPanel = [] {
        if (StartGame* home = StartGame::instance()) home->HideCoinPanel();
    };
}

} // namespace core
