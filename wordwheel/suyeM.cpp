/*
 * Keeps a running leaf total while the label catches up one landing at a time. addsuye raises num
 * at once and starts one routine per leaf; each routine waits its turn, sends a leaf toward
 * yeimage and, after the flight time, raises _num and writes it to the label.
 */
#include "wordwheel/suyeM.hpp"

#include "core/ArcMove.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Engine.hpp"

namespace wordwheel {

void suyeM::bind(platform::TypeBuilder<suyeM>& b) {
    b.field("yeArc", &suyeM::yeArc).field("yeimage", &suyeM::yeimage);
}

void suyeM::start() { single = this; }

void suyeM::onDestroy() {
    if (single.get() == this) single = nullptr;
    suye::onDestroy();
}

void suyeM::addsuye(int n, platform::GameObject* from, float delay) {
    // With no earlier batch in flight, num 7 and n 3 make the label read 8, 9 and 10 as the leaves
    // land.
    _num = num;
    const platform::Ref<platform::GameObject> source(from);
    for (int i = 1; i <= n; ++i) {
        delay += kLeafGap;
        startRoutine(leaf_(source, delay));
    }
    num += n;
}

platform::Routine suyeM::leaf_(platform::Ref<platform::GameObject> from, float delay) {
    co_await platform::waitSeconds(delay);
    // Read only after the wait, since the source may be gone by then. Without a leaf the routine
    // still counts, so the label reaches the total.
    platform::GameObject* start = from.get();
    platform::GameObject* leaf = yeArc && start ? platform::instantiate(*yeArc, start) : nullptr;
    if (leaf) {
        leaf->transform().setLocalPosition({0, 0, 0});
        leaf->transform().setLocalScale({1, 1, 1});
        core::ArcMove* arc = leaf->getComponent<core::ArcMove>();
        platform::GameObject* target = yeimage.get();
        if (arc && target) {
            arc->end = {target->transform().position().x, target->transform().position().y};
        } else {
            platform::Log::warning("suyeM: a flying leaf without an ArcMove or a place to land; it is removed");
            platform::destroy(leaf);
        }
    }
    co_await platform::waitSeconds(kFlight);
    ++_num;
    // The label counts the leaves that have landed; the total is already the new one.
    if (platform::Text* label = suyenum.get()) label->setText(std::to_string(_num));
}

} // namespace wordwheel
