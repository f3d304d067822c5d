/*
 * Plays an endless sequence that brings image 0 in together with image 1, fades both out, then
 * does the same with images 0 and 2.
 */
#include "core/maxsudongh.hpp"

#include "platform/engine/Log.hpp"
#include "platform/tween/Tweens.hpp"

namespace core {

using platform::Tweens;

void maxsudongh::bind(platform::TypeBuilder<maxsudongh>& t) { t.field("imarr", &maxsudongh::imarr); }

void maxsudongh::onEnable() {
    stop_();
    // fadePair_ dereferences these three entries without a check, so they are tested here.
    if (imarr.size() < 3 || !imarr[0] || !imarr[1] || !imarr[2]) {
        platform::Log::warning("maxsudongh on " + gameObject().name() + ": needs three images; no cross-fade");
        return;
    }
    loop_ = Tweens::sequence();
    // Four steps, each a one-second fade and a half-second wait, make a cycle of 6 seconds.
    fadePair_(*loop_, 0, 1, 1, 0.75f);
    fadePair_(*loop_, 1, 0, 0, 0);
    fadePair_(*loop_, 0, 1, 2, 1);
    fadePair_(*loop_, 2, 0, 0, 0);
    loop_->setLoops(-1);
}

void maxsudongh::onDisable() { stop_(); }

void maxsudongh::stop_() {
    if (loop_) loop_->kill();
    loop_.reset();
}

void maxsudongh::fadePair_(platform::Sequence& loop, std::size_t first, float firstAlpha, std::size_t second,
                           float secondAlpha) {
    loop.append(Tweens::fade(*imarr[first].get(), firstAlpha, kFadeSeconds));
    // join runs this fade alongside the one just appended, so the wait follows both.
    loop.join(Tweens::fade(*imarr[second].get(), secondAlpha, kFadeSeconds));
    loop.appendInterval(kWaitSeconds);
}

} // namespace core
