/*
 * Drives the sign-in calendar from the question whether a day is due to the payment and the way
 * out. An opener first calls askScene, which stores the day and the due flag, then popInScene;
 * start later reads both to draw the tiles. The flag guards the rest: SignIn clears it before
 * paying, and a video reward that arrives afterwards is ignored. dailyDouble carries the video's
 * result to the payment and is cleared once the tile is ticked. The same panel serves two screens,
 * so the level's GameControl is tested before the home's StartGame to choose the ending.
 */
#include "picturegame/DailyPanel.hpp"

#include "core/CoinPanel.hpp"
#include "core/GameData.hpp"
#include "core/PanelMask.hpp"
#include "core/PictureSeams.hpp"
#include "core/PlayerKeyManager.hpp"
#include "core/StartGame.hpp"
#include "core/UIAnim.hpp"
#include "core/Wallet.hpp"
#include "picturegame/GameControl.hpp"
#include "picturegame/Seams.hpp"
#include "picturegame/SuccessPanel.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "services/FlurryMsg.hpp"

#include <exception>
#include <string>

namespace picturegame {
namespace {

using platform::GameObject;
using platform::Log;
using platform::Prefs;
using platform::Ref;
using Keys = core::PlayerKeyManager;

/// "dailypanel": 1 while the calendar is due to open on the level screen after the tutorial.
const std::string kDailyPanelKey = "dailypanel";
/// The daily source of the rewarded-video reports.
constexpr int kDailySource = 0;
constexpr float kStepSeconds = 0.9f;
constexpr float kTickSeconds = 0.2f;
constexpr float kBeforeLeaving = 0.3f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kDoubledDelay = 0.5f;

platform::Button* buttonOf(GameObject* object) { return object ? object->getComponent<platform::Button>() : nullptr; }

void setTappable(GameObject* object, bool on) {
    if (platform::Button* button = buttonOf(object)) button->setInteractable(on);
}

platform::Image* imageOf(GameObject* object) { return object ? object->getComponent<platform::Image>() : nullptr; }

// Looks at direct children and returns the first match. A null parent gives null, which lets the
// helpers below be chained without tests in between.
GameObject* childNamed(GameObject* parent, const std::string& name) {
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (parent->child(i)->name() == name) return parent->child(i);
    return nullptr;
}

void showChild(GameObject* tile, const std::string& name, bool on) {
    if (GameObject* child = childNamed(tile, name)) child->setActive(on);
}

/// The amount text of a tile: the "reward" child's text.
platform::Text* amountOf(GameObject* tile) {
    GameObject* reward = childNamed(tile, "reward");
    return reward ? reward->getComponentInChildren<platform::Text>(true) : nullptr;
}

std::string amountLabel(int coins) { return "x" + std::to_string(coins); }

/// The popup mask of the screen that opens the calendar (it may not have woken yet), or null.
GameObject* sceneMask() {
    if (const GameControl* level = GameControl::instance()) return level->mask.get();
    if (const core::StartGame* home = core::StartGame::instance()) return home->panelMask.get();
    return nullptr;
}

void hideSceneMask() {
    // The mask is released from its target before it is hidden, so it keeps no hold on a panel
    // that is going away.
    if (core::PanelMask* mask = core::PanelMask::instance()) mask->SetTarget(nullptr);
    if (GameObject* mask = sceneMask()) mask->setActive(false);
}

} // namespace

// ---- the openers' side ----------------------------------------------------------------------

DailyPanel* DailyPanel::inScene() {
    GameObject* panel = platform::SceneManager::activeScene().find(kPath);
    return panel ? panel->getComponent<DailyPanel>() : nullptr;
}

bool DailyPanel::askScene() {
    DailyPanel* panel = inScene();
    if (!panel) {
        Log::warning("DailyPanel: this scene has no sign-in calendar; nothing is due here");
        return false;
    }
    // Stored on the panel as well as returned, because start reads it to decide whether the
    // calendar stays up.
    panel->flag = panel->GetReward();
    return panel->flag;
}

bool DailyPanel::popInScene() {
    DailyPanel* panel = inScene();
    // Panel and mask are both needed, and both are checked before the pop-in starts.
    GameObject* mask = sceneMask();
    if (!panel || !mask) {
        Log::error("DailyPanel: the scene has no sign-in calendar or mask; the calendar is not shown");
        return false;
    }
    GameObject& shown = panel->gameObject();
    core::UIAnim::PanelIn(shown, *mask);
    shown.setAsLastSibling();
    // On the level screen only Sign closes the calendar; the home keeps it as the mask's target,
    // where the back key leaves it open.
    if (GameControl::instance()) {
        if (core::PanelMask* dim = core::PanelMask::instance()) dim->SetTarget(nullptr);
    }
    return true;
}

// ---- life ---------------------------------------------------------------------------------

void DailyPanel::bind(platform::TypeBuilder<DailyPanel>& t) {
    t.field("daily", &DailyPanel::daily)
        .field("mask", &DailyPanel::mask)
        .field("today", &DailyPanel::today)
        .field("doublebtn", &DailyPanel::doublebtn)
        .field("signbtn", &DailyPanel::signbtn)
        .field("doubtn_x", &DailyPanel::doubtn_x)
        .field("signbtn_x", &DailyPanel::signbtn_x)
        .field("signsp", &DailyPanel::signsp);
    t.method("SignIn", &DailyPanel::SignIn)
        .method("OnDoubleClick", &DailyPanel::OnDoubleClick)
        .method("DoubleDailyReward", &DailyPanel::DoubleDailyReward)
        .method("CloseAds", &DailyPanel::CloseAds);
}

void DailyPanel::awake() { loadLanguageSprites(); }

void DailyPanel::loadLanguageSprites() {
    const std::string language = core::GameData::pictureLanguage();
    // A language without its own pictures keeps English's, and without those the scene's.
    auto replace = [&language](platform::SpriteRef& slot, const std::string& path) {
        if (platform::SpriteRef found = SuccessPanel::languageSprite(language, path)) slot = found;
    };
    replace(signbtn_x, "/button/ok");
    replace(signsp, "/button/ok1");
    // One picture per reward; slots added here stay empty when no sprite is found, which markToday
    // tests for.
    today.resize(num.size());
    // The last day has its own picture: with seven rewards, indices 0 to 5 get "today" and index 6
    // gets "today7".
    for (std::size_t i = 0; i < today.size(); ++i) replace(today[i], i + 1 < today.size() ? "/days/today" : "/days/today7");
}

// SignIn switches the button off, so each new showing has to switch it on again.
void DailyPanel::onEnable() { setTappable(signbtn.get(), true); }

void DailyPanel::start() {
    if (platform::Image* look = imageOf(signbtn.get()); look && signbtn_x) look->setSprite(signbtn_x);
    from = core::Wallet::balance();
    const int step = Prefs::getInt(Keys::tutorialstep, 1);
    // While the tutorial is at steps 0 to 3 the tiles are left as the scene has them. A missing
    // value reads as 1 and so counts as tutorial; SignIn later stores -1, which lies outside the
    // range.
    if (step >= 0 && step <= 3) return;
    for (std::size_t i = 0; i < daily.size() && i < num.size(); ++i)
        if (platform::Text* amount = amountOf(daily[i].get())) amount->setText(amountLabel(num[i]));
    if (mask) mask->setActive(flag);
    // Without a day due the panel switches itself off before any tile is marked.
    if (!flag) {
        gameObject().setActive(false);
        return;
    }
    offerVideo();
    // n is today's index and so also the number of tiles before it: with n = 2, tiles 0 and 1 are
    // marked as signed and tile 2 as today.
    for (int i = 0; i < n && i < int(daily.size()); ++i)
        if (GameObject* tile = daily[std::size_t(i)].get()) markSigned(*tile);
    if (GameObject* tile = todayTile()) markToday(*tile);
}

void DailyPanel::offerVideo() {
    if (seam::AdManager_rewardedAdIsLoaded()) {
        // This pulse loops without end, so whoever retires the button must kill it;
        // spendVideoButton and closeAway do.
        if (doublebtn) platform::Tweens::punchScale(*doublebtn, {0.1f, 0.1f, 0.1f}, 1.0f, 2, 1)->setLoops(-1);
        return;
    }
    spendVideoButton();
    if (doublebtn) doublebtn->setActive(false);
    // With the video button hidden, Sign moves to the middle instead of keeping its place beside a
    // gap.
    standSignAlone();
}

void DailyPanel::standSignAlone() {
    if (!signbtn) return;
    platform::Vec3 at = signbtn->transform().localPosition();
    // Just x changes; the height and depth set in the scene are kept.
    signbtn->transform().setLocalPosition({0, at.y, at.z});
    platform::Image* look = imageOf(signbtn.get());
    if (!look || !signsp) return;
    look->setSprite(signsp);
    look->setNativeSize();
}

void DailyPanel::markSigned(GameObject& tile) {
    const platform::Color shade{kSignedShade, kSignedShade, kSignedShade, 1};
    showChild(&tile, "gou", true);
    if (platform::Image* back = imageOf(&tile)) back->setColor(shade);
    showChild(&tile, "coin", false);
    if (platform::Image* label = imageOf(childNamed(&tile, "Text"))) label->setColor(shade);
    showChild(&tile, "reward", false);
}

void DailyPanel::markToday(GameObject& tile) {
    const std::size_t index = std::size_t(n);
    platform::Image* back = imageOf(&tile);
    if (back && index < today.size() && today[index]) {
        back->setSprite(today[index]);
        back->setNativeSize();
    }
    showChild(&tile, "Text", false);
}

GameObject* DailyPanel::todayTile() const {
    // Gives null for a day outside the tiles, so the callers test the result instead of the index.
    return n >= 0 && n < int(daily.size()) ? daily[std::size_t(n)].get() : nullptr;
}

GameObject* DailyPanel::todayChild(const std::string& name) const { return childNamed(todayTile(), name); }

// ---- the day ------------------------------------------------------------------------------

bool DailyPanel::GetReward() {
    // Also fills n, which the tiles, the payment and the doubled label depend on, so it has to run
    // before any of them.
    const SignInCalendar::Due due = SignInCalendar::GetReward();
    n = due.day;
    total_singdays = due.totalSignDays;
    return due.due;
}

void DailyPanel::SignIn() {
    // The flag goes with the sign-in, so a second tap or a late video pays nothing more.
    if (!flag) return;
    flag = false;
    // The day is recorded before the coins are paid in signRoutine, so a scene left in between
    // does not offer it again.
    SignInCalendar::recordSignIn(n);
    playClick();
    Prefs::setInt(Keys::tutorialstep, -1);
    setTappable(signbtn.get(), false);
    const platform::Button* video = buttonOf(doublebtn.get());
    // Reported before the routine starts, while dailyDouble and the video button still show what
    // the player chose.
    services::FlurryMsg::OnDailyClose(dailyDouble, doublebtn && doublebtn->activeSelf(), video && video->interactable());
    startRoutine(signRoutine());
}

platform::Routine DailyPanel::signRoutine() {
    // In a scene with neither screen the tile is ticked but nothing is paid.
    if (GameControl::instance() || core::StartGame::instance()) {
        payToday();
        co_await platform::waitSeconds(kStepSeconds);
    }
    tickToday();
    // Two steps of 0.9 s put the way out 1.8 s after the tap, leaving time for the coin flight and
    // then the tick.
    co_await platform::waitSeconds(kStepSeconds);
    if (GameControl::instance()) {
        co_await onToTheNextLevel();
    } else if (core::StartGame::instance()) {
        closeAway();
        core::lowerPictureCoinBar();
    }
}

void DailyPanel::payToday() {
    core::raisePictureCoinBar();
    // The doubling is read here, at payment, so a video that paid before the sign-in counts even
    // if its new label has not appeared yet.
    const int coins = SignInCalendar::reward(n, dailyDouble);
    if (core::CoinPanel* panel = core::CoinPanel::single().get()) {
        panel->AddCoin(todayChild("gou"), coins, nullptr, 0, false);
        return;
    }
    core::Wallet::gain(coins);
    Log::warning("DailyPanel: no coin panel in this scene; " + std::to_string(coins) + " coins stored without the flight");
}

void DailyPanel::tickToday() {
    Ref<GameObject> tick(todayChild("gou"));
    if (tick) {
        // The tick is switched on at size 0 and grows when the coin has shrunk, so the two are not
        // seen together; both tweens take 0.4 s in total.
        tick->transform().setLocalScale({0, 0, 0});
        tick->setActive(true);
    }
    if (GameObject* coin = todayChild("coin")) {
        platform::Tweens::scale(*coin, 0.0f, kTickSeconds)->setEase(platform::Ease::InBack).onComplete([tick] {
            if (tick) platform::Tweens::scale(*tick, 1.0f, kTickSeconds)->setEase(platform::Ease::OutBack);
        });
    }
    // Cleared after payToday has used it, so the doubling does not carry over to another day.
    dailyDouble = false;
}

platform::Routine DailyPanel::onToTheNextLevel() {
    Prefs::setInt(kDailyPanelKey, 0);
    if (GameControl* level = GameControl::instance(); level && level->cointxt)
        level->cointxt->setText(std::to_string(core::Wallet::balance()));
    co_await platform::waitSeconds(kBeforeLeaving);
    // Fetched again after the wait, as the level screen may have gone in the meantime.
    GameControl* level = GameControl::instance();
    if (!level) co_return;
    // After the language's last package there is no level to lay out.
    if (level->allPlayed()) {
        level->BackToHome();
        co_return;
    }
    closeAway();
    if (level->successpanel) level->successpanel->setActive(false);
    // The coin display is brought up to date before the next level is laid out.
    RefreshCoin();
    level->ResetLevel();
}

void DailyPanel::closeAway() {
    // The endless pulse would otherwise go on after the panel is hidden.
    platform::Tweens::kill(doublebtn.get());
    Ref<GameObject> self(&gameObject());
    Ref<GameObject> own(mask);
    // The callback captures Refs and not the panel itself, so it can still run when the panel has
    // been destroyed. The masks stay up until the shrink is over.
    platform::Tweens::scale(gameObject(), 0.0f, kShrinkSeconds)->setEase(platform::Ease::OutQuad).onComplete([self, own] {
        if (self) self->setActive(false);
        if (own) own->setActive(false);
        hideSceneMask();
    });
}

void DailyPanel::RefreshCoin() {
    if (core::CoinPanel* panel = core::CoinPanel::single().get()) {
        panel->RefreshCoin();
        return;
    }
    // Without a coin panel the level's own copy of the balance and its label are set from the
    // wallet, so the two agree.
    const int balance = core::Wallet::balance();
    if (GameControl* level = GameControl::instance()) {
        level->totalcoin = balance;
        if (level->cointxt) level->cointxt->setText(std::to_string(balance));
    }
}

// ---- the video ----------------------------------------------------------------------------

void DailyPanel::OnDoubleClick() {
    playClick();
    // Nothing is doubled at this point; the reward waits for DoubleDailyReward.
    seam::AdManager_UserChoseToWatchAd(&gameObject());
    seam::FlurryMsg_reportVideoStart(kDailySource);
}

void DailyPanel::DoubleDailyReward() {
    if (!flag) {
        Log::info("DailyPanel: the video paid after the sign-in; nothing is doubled");
        return;
    }
    // Set at once, while the label changes half a second later: a Sign tap in that gap still pays
    // the doubled amount.
    dailyDouble = true;
    spendVideoButton();
    startRoutine(showDoubled());
}

platform::Routine DailyPanel::showDoubled() {
    co_await platform::waitSeconds(kDoubledDelay);
    // Looked up after the wait, not before, so a tile that has vanished meanwhile is not touched.
    GameObject* tile = todayTile();
    if (!tile) co_return;
    if (platform::Text* amount = amountOf(tile)) amount->setText(amountLabel(SignInCalendar::reward(n, true)));
    platform::Tweens::punchScale(*tile, {0.2f, 0.2f, 0.2f}, 0.7f, 5, 0.2f)->setEase(platform::Ease::InQuad);
}

void DailyPanel::CloseAds() {
    try {
        // Retires the button but leaves dailyDouble alone, so a reward already doubled stays
        // doubled. An exception is logged and goes no further.
        spendVideoButton();
    } catch (const std::exception& error) {
        Log::error(error.what());
    }
}

void DailyPanel::spendVideoButton() {
    if (!doublebtn) return;
    if (platform::Image* look = doublebtn->getComponentInChildren<platform::Image>(); look && doubtn_x) look->setSprite(doubtn_x);
    setTappable(doublebtn.get(), false);
    platform::Tweens::kill(doublebtn.get());
    // A pulse killed midway leaves the button at an odd size, so the scale is put back after the
    // kill; in the other order the tween could change it again.
    doublebtn->transform().setLocalScale({1, 1, 1});
}

} // namespace picturegame
