/*
 * Picks one of two fixed layouts from the screen's height to width ratio and applies it to the
 * picture frame whenever the frame is enabled. Parts the scene leaves unset are skipped.
 */
#include "picturegame/PicSize.hpp"

#include "picturegame/BoardLayout.hpp"
#include "platform/engine/GameObject.hpp"

namespace picturegame {
namespace {

/// How far below 2 a ratio may be and still take the tall frame.
constexpr float kTallMargin = 0.1f;
constexpr platform::Vec3 kTallFramePosition{0, -30, 0};

void sizeOf(const platform::Ref<platform::GameObject>& object, platform::Vec2 size) {
    if (object) object->transform().setSize(size);
}

void placeAt(const platform::Ref<platform::GameObject>& object, platform::Vec2 at) {
    if (object) object->transform().setLocalPosition({at.x, at.y, 0});
}

} // namespace

FrameShape PicSize::shapeFor(float heightByWidth) {
    // Tall means a ratio above about 1.9: 1920 / 1080 = 1.78 leaves 0.22 and takes the lower
    // frame, while 2340 / 1080 = 2.17 goes negative and takes the tall one.
    if (2 - heightByWidth < kTallMargin) return {{954, 510}, {992, 563}, {-178, -185}, {178, -185}, true};
    return {{954, 408}, {992, 448}, {-178, -160}, {169, -160}, false};
}

void PicSize::bind(platform::TypeBuilder<PicSize>& t) {
    t.field("whiteback", &PicSize::whiteback)
        .field("framework", &PicSize::framework)
        .field("lefttext", &PicSize::lefttext)
        .field("righttext", &PicSize::righttext);
}

void PicSize::onEnable() {
    ratio = BoardLayout::screenRatio();
    const FrameShape shape = shapeFor(ratio);
    sizeOf(whiteback, shape.whiteback);
    sizeOf(framework, shape.framework);
    placeAt(lefttext, shape.lefttext);
    placeAt(righttext, shape.righttext);
    // On other screens the frame keeps the position the scene gave it.
    if (shape.moveFrame) transform().setLocalPosition(kTallFramePosition);
}

} // namespace picturegame
