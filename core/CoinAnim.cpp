/*
 * Moves a coin by advancing t each frame and placing it at pointAt(t), until t passes 1 and the
 * object is destroyed. SetPath has to come before SetCanMove or MoveNow, since update reads the
 * three points as soon as canMove is true. burstDone_ keeps spawnBurst to one run per coin.
 */
#include "core/CoinAnim.hpp"

#include "core/AudioManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"

#include <algorithm>

namespace core {

void CoinAnim::bind(platform::TypeBuilder<CoinAnim>& b) {
    b.field("efx", &CoinAnim::efx)
        .field("canMove", &CoinAnim::canMove)
        .method("SetCanMove", &CoinAnim::SetCanMove)
        .method("MoveNow", &CoinAnim::MoveNow);
}

void CoinAnim::SetPath(platform::Vec3 start, platform::Vec3 end) {
    p0 = start;
    p2 = end;
    p1 = {start.x, end.y, end.z};
}

void CoinAnim::SetCanMove() { canMove = true; }

void CoinAnim::MoveNow() { canMove = true; }

platform::Vec3 CoinAnim::pointAt(float u) const {
    // At u = 0.5 the weights are 0.25, 0.45 and 0.25; at 0 and 1 only one end point counts, so the
    // ends are exact.
    const float a = (1 - u) * (1 - u), b = kBend * u * (1 - u), c = u * u;
    return {a * p0.x + b * p1.x + c * p2.x, a * p0.y + b * p1.y + c * p2.y, a * p0.z + b * p1.z + c * p2.z};
}

void CoinAnim::update() {
    if (!canMove) return;
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(audio->getcoin);
    t += kSpeed * platform::Time::deltaTime();
    // Held at the landing point for the frame the coin overshoots, so it never flies past the counter.
    transform().setPosition(pointAt(std::min(t, 1.0f)));
    if (t > kBurstAt && !burstDone_) spawnBurst();
    if (t > 1) {
        canMove = false;
        platform::destroy(&gameObject());
    }
}

void CoinAnim::spawnBurst() {
    burstDone_ = true;
    if (!efx) return;
    // Placed under the coin's parent, not under the coin, so destroying the coin does not take the
    // burst with it.
    platform::GameObject* burst = platform::instantiate(*efx, gameObject().parent());
    if (!burst) return;
    burst->transform().setPosition({p2.x, p2.y, p2.z - kBurstDepth});
    platform::destroy(burst, kBurstLife);
}

} // namespace core
