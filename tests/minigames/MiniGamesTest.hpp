#pragma once
// The headless world with the mini-games' types registered, recording stand-ins for every seam,
// the scene's dim panel the popups open under, the letter-wheel coin counter on the screen and a
// game whose continues are counted.

#include "core/CoreTypes.hpp"
#include "core/ShareClass.hpp"
#include "core/scjinbi.hpp"
#include "minigames/MiniGameCtrl.hpp"
#include "minigames/MiniGameTypes.hpp"
#include "minigames/Seams.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/TestWorld.hpp"

#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace minigames::test {

/// A mini-game that counts its continues.
class CountingGame : public MiniGameCtrl {
public:
    /// Continues run so far.
    int restarts = 0;
    /// Counts the continue.
    void ReStart() override { ++restarts; }
};

/// The fixture: every seam recorded, sounds recorded, a rewarded video that can be finished.
class MiniGamesTest : public platform::test::WorldTest {
protected:
    MiniGamesTest() {
        core::registerCoreTypes();
        registerMiniGameTypes();
        platform::registerType<CountingGame, MiniGameCtrl>("CountingGame");
        core::ShareClass::hooks.playSound = [this](int index) { sounds.push_back(index); };
        MiniGameSeams& s = MiniGameSeams::get();
        s.CutAnim_LoadScene = [this](const std::string& scene, float) { scenes.push_back(scene); };
        s.AdManager_rewardedAdIsLoaded = [this] { return videoLoaded; };
        s.AdManager_UserChoseToWatchAd = [this](const void* owner) {
            ++videosShown;
            askers.push_back(owner);
        };
        s.AdManager_ShowInterAd = [this] { ++interstitials; };
        s.rewardListener_addOnFinishWithReward = [this](const void* owner, std::function<void()> handler) {
            listeners[owner] = std::move(handler);
        };
        s.rewardListener_removeOnFinishWithReward = [this](const void* owner) { listeners.erase(owner); };
        s.FlurryMsg_isMiniGame = [this](bool on) { reports.push_back(std::string("isMiniGame ") + (on ? "on" : "off")); };
        s.FlurryMsg_ReportEnterTimes = [this](int game) { reports.push_back("enter " + std::to_string(game)); };
        s.FlurryMsg_OnSelectMode = [this](const std::string& mode) { reports.push_back("mode " + mode); };
        s.FlurryMsg_ReportMiniJili = [this](const std::string& source) { reports.push_back("jili " + source); };
        s.TestFlurry_Report_MiniGame_Click = [this](const std::string& button) { reports.push_back("click " + button); };
        dimPanel = world.makeObject("zhepanl", world.makeObject("Canvas"));
        dimPanel->setActive(false);
        platform::GameObject* bar = world.makeObject("CoinBar");
        bar->setActive(false);
        counter = bar->addComponent<core::scjinbi>();
        counter->jinbitext = world.makeObject("Count", bar)->addComponent<platform::Text>();
        bar->setActive(true);
    }

    // The world unloads its scene after these members are gone: no seam may reach them then.
    ~MiniGamesTest() override {
        MiniGameSeams::get() = MiniGameSeams{};
        core::ShareClass::hooks = core::ShareHooks{};
    }

    /// A finished game of a kind with a score, best score and play time.
    CountingGame* makeGame(MiniGameType type, int score, int best = 0, int seconds = 0) {
        auto* game = world.makeObject("Game")->addComponent<CountingGame>();
        game->Type = type;
        game->score = score;
        game->bestscore = best;
        game->Time = seconds;
        return game;
    }
    /// An inactive popup object under the dim panel, for its component and fields to be added.
    platform::GameObject* popupObject(const std::string& name) {
        platform::GameObject* object = world.makeObject(name, dimPanel);
        object->setActive(false);
        return object;
    }
    /// Shows a popup object over the dim panel, as the popup framework opens it.
    void openPopup(platform::GameObject* object) {
        object->setActive(true);
        core::ShareClass::zhepanlset(true);
    }
    /// The popups of a kind open under the dim panel.
    template <class Popup>
    std::vector<Popup*> popupsOpen() const {
        std::vector<Popup*> open;
        for (int i = 0; i < dimPanel->childCount(); ++i)
            if (auto* popup = dimPanel->child(i)->getComponent<Popup>(); popup && dimPanel->activeSelf()) open.push_back(popup);
        return open;
    }
    /// Finishes the rewarded video as the ad client does: on its own thread.
    void finishVideoOnTheAdThread() {
        std::vector<std::function<void()>> handlers;
        for (auto& entry : listeners) handlers.push_back(entry.second);
        std::thread([handlers] {
            for (const auto& handler : handlers) handler();
        }).join();
    }
    /// The stored wallet.
    static int coins() { return platform::Prefs::getInt("Total Coin"); }
    /// Coins the counter flew in itself.
    static int coinsFlown() { return platform::Prefs::getInt(core::scjinbi::kCoinsGivenKey); }
    /// The counter's label.
    std::string counterShows() const { return counter->jinbitext->text(); }
    /// Runs a popup's scale-out after its delay to its end.
    void endTheClose(float delay = 0) { world.stepSeconds(double(delay) + 0.35); }

    bool videoLoaded = false;
    int videosShown = 0;
    int interstitials = 0;
    std::vector<int> sounds;
    std::vector<std::string> scenes;
    std::vector<std::string> reports;
    std::vector<const void*> askers;
    core::scjinbi* counter = nullptr;
    platform::GameObject* dimPanel = nullptr;
    std::map<const void*, std::function<void()>> listeners;
};

} // namespace minigames::test
