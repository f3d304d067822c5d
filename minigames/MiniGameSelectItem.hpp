#pragma once
// One tile of the mini-game chooser and entry panel: a lock overlay over a dimmed, untappable tile.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/CanvasGroup.hpp"

namespace minigames {

/// A mini-game tile.
class MiniGameSelectItem : public platform::Component {
public:
    /// The whole tile; dimmed and not interactable while locked.
    platform::Ref<platform::CanvasGroup> canvasGroup;
    /// The lock overlay.
    platform::Ref<platform::GameObject> LockGo;
    /// The tile is locked.
    bool isLock = false;

    /// Locks the tile: overlay on, alpha 0.5, not interactable.
    void Lock();
    /// Unlocks the tile: overlay off, alpha 1, interactable.
    void Unlock();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<MiniGameSelectItem>& b);

private:
    void show(bool locked, float alpha);
};

} // namespace minigames
