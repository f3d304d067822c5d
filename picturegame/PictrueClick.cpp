/*
 * Opens the full-size view with this object's own sprite when a pointer is released over it.
 */
#include "picturegame/PictrueClick.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/ui/PointerEventData.hpp"

namespace picturegame {
namespace {

// Climbs the parents, so a hit on a child of the picture counts too; a null object, as when
// nothing was hit, gives false.
bool isOrUnder(const platform::GameObject* object, const platform::GameObject& root) {
    for (; object; object = object->parent())
        if (object == &root) return true;
    return false;
}

} // namespace

void PictrueClick::bind(platform::TypeBuilder<PictrueClick>& t) { t.field("shower", &PictrueClick::shower); }

void PictrueClick::onPointerDown(platform::PointerEventData&) {}

void PictrueClick::onPointerUp(platform::PointerEventData& data) {
    if (!shower || !isOrUnder(data.currentRaycast.gameObject, gameObject())) return;
    const platform::Image* picture = getComponent<platform::Image>();
    // Set before the view is activated, so it doesn't appear with the previous picture.
    shower->setSprite(picture ? picture->sprite() : nullptr);
    shower->gameObject().setActive(true);
}

} // namespace picturegame
