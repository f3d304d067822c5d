/*
 * Staggers a new board's entry on one timeline. Key plates and tiles are all scheduled at once
 * with tween delays, while two routines wait 1.2 and 1.25 seconds before growing the slot plates
 * and slot letters. The last key tile starts at 1.0 second and is full size at 1.25, just as the
 * letters begin.
 */
#include "picturegame/AnimController.hpp"

#include "picturegame/BoardLayout.hpp"
#include "picturegame/Letter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/Tweens.hpp"

#include <cstddef>

namespace picturegame {
namespace {

/// Grows an object from scale 0 to a scale with the overshoot of the answer row.
void popTo(platform::GameObject& object, float scale) {
    object.transform().setLocalScale({0, 0, 0});
    platform::Tweens::scale(object, scale, AnimController::kSlotGrowSeconds)->setEase(platform::Ease::OutBack);
}

} // namespace

void AnimController::bind(platform::TypeBuilder<AnimController>&) {}

// Rows hold 7, 6 and 5 keys, so they start at 0, 7 and 13; row 3 would start at 18, the key count.
int AnimController::rowStart(int row) { return (15 - row) * row / 2; }

// Key 8 is in row 1, column 1, so it waits (1 + 1) x 0.15 = 0.3 seconds; key 17, in row 2, column
// 4, waits 0.9.
float AnimController::keyDelay(int index) {
    int row = 0;
    while (row + 1 < kKeyRows && index >= rowStart(row + 1)) ++row;
    return float(row + index - rowStart(row)) * kKeyStep;
}

float AnimController::boardScale() { return BoardLayout::slotScale(BoardLayout::screenIsTall()); }

void AnimController::PlayStartAnim(const Tiles& valuebtn, const Plates& vpanel, const Plates& kpanel,
                                   const Tiles& keybtn, const std::vector<int>& valuebook) {
    newKeyAnim(keybtn, kpanel);
    startRoutine(PlayVPanelAnim(vpanel));
    startRoutine(PlayValuebtnAnim(valuebtn, valuebook));
}

// Only the plates are set to 0 here; tiles grow from whatever scale they have. Empty entries and a
// tile list shorter than the plates are tolerated.
void AnimController::newKeyAnim(const Tiles& keybtn, const Plates& kpanel) {
    for (const auto& plate : kpanel)
        if (plate) plate->transform().setLocalScale({0, 0, 0});
    for (std::size_t i = 0; i < kpanel.size(); ++i) {
        const float delay = keyDelay(int(i));
        if (kpanel[i]) platform::Tweens::scale(*kpanel[i], 1.0f, kKeyGrowSeconds)->setDelay(delay);
        if (i < keybtn.size() && keybtn[i])
            platform::Tweens::scale(keybtn[i]->gameObject(), 1.0f, kKeyGrowSeconds)->setDelay(delay + kTileLag);
    }
}

// The list is taken by value because the routine resumes after the caller has returned.
platform::Routine AnimController::PlayVPanelAnim(Plates vpanel) {
    co_await platform::waitSeconds(kSlotPlateWait);
    const float scale = boardScale();
    for (const auto& plate : vpanel)
        if (plate) popTo(*plate, scale);
}

platform::Routine AnimController::PlayValuebtnAnim(Tiles valuebtn, std::vector<int> valuebook) {
    co_await platform::waitSeconds(kSlotLetterWait);
    for (std::size_t i = 0; i < valuebtn.size() && i < valuebook.size(); ++i) {
        Letter* tile = valuebtn[i].get();
        // Only slots marked 1 are shrunk to 0 and shown; other tiles keep their active state.
        if (!tile || valuebook[i] != 1) continue;
        tile->transform().setLocalScale({0, 0, 0});
        // A tile already showing needs no activation, so its isFirstAwake is left alone.
        if (tile->gameObject().activeSelf()) continue;
        // Shown without the tile's own pop-in: the grow below is its entry.
        tile->isFirstAwake = true;
        tile->gameObject().setActive(true);
    }
    // Covers every tile, not just the marked ones, so unmarked slots also settle at the board's
    // scale.
    const float scale = boardScale();
    for (const auto& tile : valuebtn)
        if (tile) platform::Tweens::scale(tile->gameObject(), scale, kSlotGrowSeconds)->setEase(platform::Ease::OutBack);
}

} // namespace picturegame
