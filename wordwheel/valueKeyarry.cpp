#include "wordwheel/valueKeyarry.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "wordwheel/ValueParent.hpp"

#include <algorithm>

namespace wordwheel {

void valueKeyarry::bind(platform::TypeBuilder<valueKeyarry>& t) {
    t.field("valuePanl", &valueKeyarry::valuePanl).field("Valuebtn", &valueKeyarry::Valuebtn);
}

void valueKeyarry::awake() { single = this; }

ValueParent* valueKeyarry::Getvbtn() {
    ValueParent* cell = takePooled_();
    return cell ? cell : makeCell_();
}

ValueParent* valueKeyarry::takePooled_() {
    // Cells destroyed with their parent while pooled are dropped instead of handed out.
    std::erase_if(Valuelist, [](const platform::Ref<ValueParent>& pooled) { return !pooled; });
    if (Valuelist.empty()) return nullptr;
    ValueParent* cell = Valuelist.front().get();
    Valuelist.erase(Valuelist.begin());
    cell->gameObject().setActive(true);
    cell->transform().setLocalScale({0, 0, 0});
    return cell;
}

ValueParent* valueKeyarry::makeCell_() {
    if (!Valuebtn) {
        platform::Log::warning("valueKeyarry on " + gameObject().name() + ": no cell template; no cell made");
        return nullptr;
    }
    platform::GameObject* parent = valuePanl.get();
    platform::GameObject* made = platform::instantiate(*Valuebtn, parent ? parent : &gameObject());
    ValueParent* cell = made ? made->getComponent<ValueParent>() : nullptr;
    if (!cell) {
        platform::Log::warning("valueKeyarry on " + gameObject().name() + ": the cell template has no cell");
        if (made) platform::destroyImmediate(made);
        return nullptr;
    }
    made->transform().setLocalScale({0, 0, 0});
    made->transform().setLocalPosition({0, 0, 0});
    return cell;
}

void valueKeyarry::clearV(ValueParent* v) {
    if (!v) return;
    const bool pooled = std::any_of(Valuelist.begin(), Valuelist.end(),
                                    [v](const platform::Ref<ValueParent>& held) { return held.get() == v; });
    if (pooled) return;
    v->gameObject().setActive(false);
    if (platform::GameObject* star = v->xingpanl.get()) star->setActive(false);
    v->setValue("", 0);
    Valuelist.emplace_back(v);
}

} // namespace wordwheel
