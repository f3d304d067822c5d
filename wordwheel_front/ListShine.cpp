/*
 * Walks up from the item's parent and takes the first shine found; the new parent is set before
 * the position, because an anchored position is relative to the parent.
 */
#include "wordwheel_front/ListShine.hpp"

#include "platform/engine/GameObject.hpp"

namespace wordwheel_front {

void ListShine::moveUnder(platform::GameObject& item, int index) {
    for (platform::GameObject* above = item.parent(); above; above = above->parent()) {
        platform::GameObject* shine = above->findChild(kName);
        if (!shine) continue;
        shine->setParent(&item);
        shine->setSiblingIndex(index);
        shine->transform().setAnchoredPosition({0, 0});
        shine->setActive(true);
        return;
    }
}

} // namespace wordwheel_front
