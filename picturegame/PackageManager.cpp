/*
 * Fills a scrolling list with one tile per package of the current language and runs the coin bar,
 * the coin shop and the way back. Waking publishes the instance and works out the language and its
 * package count, which the list routine begun at start then reads, so that order matters. The
 * routine adds a tile a frame, then the closing tile, and finally scrolls to the player's current
 * package. Each frame the back key is polled and ends in the same handlers that are bound by name
 * for the scene.
 */
#include "picturegame/PackageManager.hpp"

#include "core/AudioManager.hpp"
#include "core/CutAnim.hpp"
#include "core/GameData.hpp"
#include "core/PanelMask.hpp"
#include "core/PlayerKeyManager.hpp"
#include "core/UIAnim.hpp"
#include "core/Wallet.hpp"
#include "picturegame/GameControl.hpp"
#include "picturegame/Package.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"

namespace picturegame {
namespace {

using platform::GameObject;
using platform::Log;

/// The scene the back action opens when the curtain knows no scene the player came from.
const std::string kHomeScene = "Start";

// Does nothing when the bar is missing or carries no Button, so callers need no check of their
// own.
void setBarTappable(GameObject* bar, bool on) {
    if (platform::Button* button = bar ? bar->getComponent<platform::Button>() : nullptr) button->setInteractable(on);
}

} // namespace

void PackageManager::bind(platform::TypeBuilder<PackageManager>& t) {
    t.field("shopPanel", &PackageManager::shopPanel)
        .field("coinpanel", &PackageManager::coinpanel)
        .field("panelMask", &PackageManager::panelMask)
        .field("packPref", &PackageManager::packPref)
        .field("coming", &PackageManager::coming)
        .field("content", &PackageManager::content)
        .field("cointxt", &PackageManager::cointxt);
    t.method("ShowCoinPanel", &PackageManager::ShowCoinPanel)
        .method("HideCoinPanel", &PackageManager::HideCoinPanel)
        .method("Shopping", &PackageManager::Shopping)
        .method("CloseShop", &PackageManager::CloseShop)
        .method("Back", &PackageManager::Back);
}

void PackageManager::Load() { core::CutAnim::Load(kScene); }

// Slots are measured at their centres and run downwards: slot 1 lies at y = 0.5 * -280 - 260 =
// -400 and slot 2 at -680.
platform::Vec3 PackageManager::slotPosition(int slot) { return {0, (float(slot) - 0.5f) * -kSlotStep - kSlotTop, 1}; }

// Package 4 still gives 0, while package 5 gives 5 * 270 - 1060 = 290.
float PackageManager::scrollFor(int nowPackage) {
    return nowPackage > kPackagesInView ? float(nowPackage) * kScrollPerPackage - kScrollInView : 0;
}

void PackageManager::awake() {
    statics()._instance = this;
    packnum.clear();
    // The two tables are paired by index, so each language needs its package count at the same
    // position.
    for (std::size_t i = 0; i < core::GameData::language.size(); ++i)
        packnum[core::GameData::language[i]] = core::GameData::theNumOfPackage[i];
    lang = core::GameData::pictureLanguage();
    // Four packages give a height of 4 * 310 + 910 = 2150. A language absent from the map is
    // inserted here with 0 packages, which leaves only the extra height and later an empty list
    // with just the closing tile.
    if (content)
        content->transform().setSize({kContentWidth, float(packnum[lang]) * kHeightPerPackage + kExtraHeight});
    if (cointxt) cointxt->setText(std::to_string(core::Wallet::balance()));
    HideCoinPanel();
}

void PackageManager::onDestroy() {
    // Only the registered screen clears the pointer; if another one has woken since, its
    // registration stays.
    if (instance() == this) statics()._instance = nullptr;
}

void PackageManager::start() {
    if (shopPanel) shopPanel->transform().setLocalScale({0, 0, 0});
    startRoutine(buildList());
}

// Runs across frames: it waits for the end of the first frame, then places one tile per frame,
// which spreads the cost of building and makes the tiles pop in one after another.
platform::Routine PackageManager::buildList() {
    co_await platform::endOfFrame();
    // The current package is stored per language, with the language as the key's prefix, so lang
    // must already be set by awake.
    const int now = platform::Prefs::getInt(lang + core::PlayerKeyManager::nowPackage);
    if (!packPref || !content) {
        Log::error("PackageManager: the scene has no tile template or list; no package is shown");
        co_return;
    }
    const int packages = packnum[lang];
    for (int i = 1; i <= packages; ++i) {
        // Packages count from 1 and so do slots, so the package number doubles as the slot.
        GameObject* tile = placeTile(*packPref, i);
        Package* package = tile ? tile->getComponent<Package>() : nullptr;
        if (!package) {
            Log::error("PackageManager: the tile template carries no Package; the list stops at package " +
                       std::to_string(i - 1));
            // Stopping here also skips the closing tile and the scroll.
            co_return;
        }
        tile->setName(Package::kNamePrefix + std::to_string(i));
        package->packagenum = i;
        // Activated only after its name and number are set, so that code run by the activation
        // already finds them.
        tile->setActive(true);
        co_await platform::nextFrame();
    }
    if (coming) placeTile(*coming, packages + 1);
    if (const float up = scrollFor(now); up > 0) {
        // The move is relative to where the content stands once the last tile is placed, and a
        // positive y raises the list.
        const platform::Vec3 at = content->transform().localPosition();
        platform::Tweens::localMove(*content, at + platform::Vec3{0, up, 0}, kScrollSeconds)
            ->setEase(platform::Ease::OutQuad)
            .setDelay(kScrollDelay);
    }
}

GameObject* PackageManager::placeTile(const platform::Template& source, int slot) {
    GameObject* tile = platform::instantiate(source, content.get());
    if (!tile) {
        Log::error("PackageManager: a tile template does not build; slot " + std::to_string(slot) + " stays empty");
        return nullptr;
    }
    tile->transform().setLocalPosition(slotPosition(slot));
    // The tile starts at zero scale and grows after the delay, so it is returned to the caller
    // while still invisible.
    tile->transform().setLocalScale({0, 0, 0});
    platform::Tweens::scale(*tile, 1, kPopSeconds)->setEase(platform::Ease::OutBack, kPopOvershoot).setDelay(kPopDelay);
    return tile;
}

void PackageManager::ShowCoinPanel() {
    Log::info("Show");
    setBarTappable(coinpanel.get(), false);
    // The last sibling draws over the others under the same parent.
    if (coinpanel) coinpanel->setAsLastSibling();
}

void PackageManager::HideCoinPanel() {
    Log::info("Hide");
    setBarTappable(coinpanel.get(), true);
    if (coinpanel) coinpanel->setSiblingIndex(kLoweredBarIndex);
}

void PackageManager::Shopping() {
    core::AudioManager::Click();
    if (!shopPanel || !panelMask) {
        Log::warning("PackageManager: the scene has no shop or mask; the shop does not open");
        return;
    }
    // Needs both the shop and the mask, hence the check above; the coin bar is handed over as
    // well.
    startRoutine(core::UIAnim::PanelIn(shopPanel, panelMask, coinpanel));
    HideCoinPanel();
}

void PackageManager::CloseShop() {
    // Goes through the mask's own instance instead of the panelMask field; with no instance only
    // the click sounds.
    if (core::PanelMask* mask = core::PanelMask::instance()) mask->ClosePanel(false);
    core::AudioManager::Click();
}

void PackageManager::Back() {
    core::AudioManager::Click();
    core::CutAnim* curtain = core::CutAnim::instance();
    // Without a curtain, or with no scene recorded on it, control falls through to the home scene.
    if (curtain && !curtain->lastScene.empty()) {
        curtain->LoadLastScene();
        return;
    }
    Log::warning("PackageManager: no scene to go back to; the launch home opens");
    core::CutAnim::Load(kHomeScene);
}

void PackageManager::update() {
    if (!GameControl::backKeyDown()) return;
    // The shop's active flag decides, not its scale, so one press closes the shop and a further
    // one leaves the screen.
    if (shopPanel && shopPanel->activeSelf()) CloseShop();
    else Back();
}

} // namespace picturegame
