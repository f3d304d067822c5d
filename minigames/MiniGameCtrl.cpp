#include "minigames/MiniGameCtrl.hpp"

#include "core/ShareClass.hpp"
#include "minigames/Seams.hpp"
#include "platform/engine/Log.hpp"

namespace minigames {
namespace {

/// The names the stored keys of a game start with, by `MiniGameType`.
constexpr const char* kKeyNames[] = {"Swipe", "MoleAttack", "LetterSwap"};
/// The analytics index of a game, by `MiniGameType`.
constexpr int kAnalyticsIndexes[] = {0, 2, 1};

const char* keyName(MiniGameType type) { return kKeyNames[static_cast<int>(type)]; }

} // namespace

void MiniGameCtrl::start() {
    core::ShareClass::zhepanlEvent.add(this, [this](bool shown) { PopupShown(shown); });
}

void MiniGameCtrl::onDestroy() { core::ShareClass::zhepanlEvent.remove(this); }

void MiniGameCtrl::PopupShown(bool shown) {
    if (shown) TimePause();
    else TimePlay();
}

void MiniGameCtrl::TimeStart() { startRoutine(Tiktok()); }

void MiniGameCtrl::TimePause() { isPause = true; }

void MiniGameCtrl::TimePlay() { isPause = false; }

platform::Routine MiniGameCtrl::Tiktok() {
    // Ends with the scene: the routine belongs to this component.
    while (true) {
        co_await platform::waitSeconds(1);
        if (isPause) continue;
        ++Time;
        seam::testEvent_Gaevent(std::to_string(Time));
    }
}

void MiniGameCtrl::LeaveWithoutWords() {
    platform::Log::error(std::string("MiniGameCtrl: the ") + keyName(Type) + " game has no word to play; back to \"Start\"");
    seam::CutAnim_LoadScene("Start", 0);
}

std::string MiniGameCtrl::BestScoreKey(MiniGameType type) { return std::string(keyName(type)) + "BestScore"; }

std::string MiniGameCtrl::GuideKey(MiniGameType type) { return std::string(keyName(type)) + "Guide"; }

int MiniGameCtrl::AnalyticsIndex(MiniGameType type) { return kAnalyticsIndexes[static_cast<int>(type)]; }

} // namespace minigames
