/*
 * Puts a tile into its locked or open state through one shared step, `show`, which sets the flag
 * that `MiniGameEnter` reads and the look of the tile.
 */
#include "minigames/MiniGameSelectItem.hpp"

namespace minigames {

void MiniGameSelectItem::Lock() { show(true, 0.5f); }

void MiniGameSelectItem::Unlock() { show(false, 1); }

void MiniGameSelectItem::show(bool locked, float alpha) {
    // Set ahead of the null checks, so a locked tile refuses entry even when it has no overlay or
    // canvas group.
    isLock = locked;
    if (platform::GameObject* overlay = LockGo.get()) overlay->setActive(locked);
    if (platform::CanvasGroup* group = canvasGroup.get()) {
        group->setAlpha(alpha);
        group->setInteractable(!locked);
    }
}

void MiniGameSelectItem::bind(platform::TypeBuilder<MiniGameSelectItem>& b) {
    b.field("canvasGroup", &MiniGameSelectItem::canvasGroup)
        .field("LockGo", &MiniGameSelectItem::LockGo)
        .method("Lock", &MiniGameSelectItem::Lock)
        .method("Unlock", &MiniGameSelectItem::Unlock);
}

} // namespace minigames
