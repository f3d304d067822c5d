#pragma once
// Alpha, interaction and raycast switches for a whole subtree.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace platform {

/// Fades and gates a subtree. Groups multiply up the hierarchy until a group that ignores its
/// parents.
class CanvasGroup : public Component {
public:
    /// Alpha multiplied into every graphic below (0..1).
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = clamp01(alpha); }
    /// Whether selectables below may be used.
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    /// Whether the subtree can be hit by pointer raycasts at all.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    /// Whether groups above this one are ignored.
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    /// The product of the alphas of the enabled groups on the object and above.
    static float alphaAt(const GameObject& object);
    /// Whether no enabled group on the object or above turns raycasts off.
    static bool raycastsAllowedAt(const GameObject& object);
    /// Whether no enabled group on the object or above turns interaction off.
    static bool interactableAt(const GameObject& object);

    /// Declares the fields files set.
    static void bind(TypeBuilder<CanvasGroup>& b);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace platform
