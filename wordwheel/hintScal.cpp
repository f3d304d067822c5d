/*
 * Sizes two particle holders once in start and schedules the object's own removal, so size must be
 * set before start runs.
 */
#include "wordwheel/hintScal.hpp"

#include "platform/engine/Engine.hpp"

namespace wordwheel {

void hintScal::bind(platform::TypeBuilder<hintScal>& t) {
    t.field("lizi1", &hintScal::lizi1).field("lizi2", &hintScal::lizi2).field("size", &hintScal::size);
}

void hintScal::start() {
    if (platform::GameObject* first = lizi1.get()) first->transform().setLocalScale({size / kFirstSide, 1, size / kFirstSide});
    // With size 83 the two scales are 1 and 83 / 66, about 1.26; y stays 1.
    if (platform::GameObject* second = lizi2.get()) second->transform().setLocalScale({size / kSecondSide, 1, size / kSecondSide});
    platform::destroy(&gameObject(), kLife);
}

} // namespace wordwheel
