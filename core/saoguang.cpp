/*
 * Runs an endless sequence that moves one object from a start to an end position, jumps it back
 * and waits before the next sweep. Enabling starts it and disabling kills it; calling dongh again
 * restarts it with the current field values.
 */
#include "core/saoguang.hpp"

#include "platform/engine/Log.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Graphic.hpp"

namespace core {

using platform::Tweens;

void saoguang::bind(platform::TypeBuilder<saoguang>& t) {
    t.field("Startposition", &saoguang::Startposition)
        .field("endposition", &saoguang::endposition)
        .field("guan", &saoguang::guan)
        .field("delay", &saoguang::delay)
        .field("finishtime", &saoguang::finishtime)
        .field("Alpha", &saoguang::Alpha)
        .method("dongh", &saoguang::dongh);
}

void saoguang::onEnable() { dongh(); }

void saoguang::onDisable() { stop_(); }

void saoguang::stop_() {
    if (myse) myse->kill();
    myse.reset();
}

void saoguang::dongh() {
    stop_();
    platform::GameObject* shine = guan.get();
    if (!shine) {
        platform::Log::warning("saoguang on " + gameObject().name() + ": no shine to sweep");
        return;
    }
    const platform::Vec3 from = Startposition;
    shine->transform().setLocalPosition(from);
    myse = Tweens::sequence();
    myse->append(Tweens::localMove(*shine, endposition, finishtime));
    // Holds a weak reference and a copy of the start, as the shine may be destroyed while the
    // sequence still loops.
    myse->appendCallback([weak = guan, from] {
        if (platform::GameObject* moved = weak.get()) moved->transform().setLocalPosition(from);
    });
    if (platform::Graphic* graphic = shine->getComponent<platform::Graphic>(); graphic && Alpha) {
        // With finishtime 2, alpha rises to 1 in the first second and falls to 0 in the next,
        // alongside the move.
        const float half = finishtime / 2;
        myse->insert(0, Tweens::fade(*graphic, 1, half));
        myse->insert(half, Tweens::fade(*graphic, 0, half));
    }
    myse->appendInterval(delay);
    myse->setLoops(-1);
}

} // namespace core
