#include "wordwheel/GuideLift.hpp"

namespace wordwheel {

void GuideLift::lift(platform::GameObject* object, platform::GameObject& guide, bool first) {
    if (!object || !object->parent()) return;
    lifted_.push_back({platform::Ref<platform::GameObject>(object), platform::Ref<platform::GameObject>(object->parent()),
                       object->siblingIndex()});
    object->setParent(&guide, true);
    if (first) object->setAsFirstSibling();
    else object->setAsLastSibling();
}

void GuideLift::restore() {
    for (auto entry = lifted_.rbegin(); entry != lifted_.rend(); ++entry) {
        platform::GameObject* object = entry->object.get();
        platform::GameObject* parent = entry->parent.get();
        if (!object || !parent) continue;
        object->setParent(parent, true);
        object->setSiblingIndex(entry->index);
    }
    lifted_.clear();
}

} // namespace wordwheel
