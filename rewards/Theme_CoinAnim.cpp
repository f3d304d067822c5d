/*
 * Flies one reward coin: Scatter throws it a short random way, then CollecteParabola carries it
 * along a curve into the target, plays a sound and removes it. CoinRotate swaps its sprite
 * meanwhile. collectPath makes the points, CollecteParabola measures them and followPath turns the
 * tween's progress into a position. The frames and the quadrant index are shared between coins, so
 * the frames load once and each burst takes the next entries of rangeCon.
 */
#include "rewards/Theme_CoinAnim.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/tween/Tweens.hpp"
#include "rewards/Seams.hpp"

#include <algorithm>
#include <cmath>

namespace rewards {
namespace {

using platform::Tweens;
using platform::Vec3;

struct CoinState {
    std::vector<platform::SpriteRef> coinImgs;
    bool coinHasInit = false;
    int quadrant = 0;
};

CoinState& state() { return platform::staticState<CoinState>(); }

/// Seconds of the burst.
constexpr float kBurstSeconds = 0.75f;
/// Seconds each coin frame shows.
constexpr double kFrameSeconds = 0.05;
/// Above this world y the frame animation stops at its first frame.
constexpr float kStopFramesAboveY = 4;
/// The curve ends this far below the target and rises straight into it.
constexpr float kRiseHeight = 4;

float distance(Vec3 a, Vec3 b) {
    const Vec3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

void loadFramesOnce() {
    CoinState& s = state();
    // Without a loader the flag stays false, so a later coin tries again.
    if (s.coinHasInit || !seams().SpriteListAsset_load) return;
    s.coinImgs = seams().SpriteListAsset_load(Theme_CoinAnim::kFramesPath);
    s.coinHasInit = true;
}

} // namespace

void Theme_CoinAnim::bind(platform::TypeBuilder<Theme_CoinAnim>& b) {
    b.field("spr", &Theme_CoinAnim::spr)
        .field("target", &Theme_CoinAnim::target)
        .field("delay", &Theme_CoinAnim::delay)
        .method("Scatter", &Theme_CoinAnim::Scatter);
}

const std::vector<platform::SpriteRef>& Theme_CoinAnim::coinImgs() { return state().coinImgs; }

int& Theme_CoinAnim::quadrant() { return state().quadrant; }

void Theme_CoinAnim::awake() { loadFramesOnce(); }

void Theme_CoinAnim::Scatter() {
    // Has to come before the routine, which gives up at once without an image.
    if (!spr) spr = getComponent<platform::Image>();
    startRoutine(CoinRotate());
    const int q = quadrant();
    // rangeCon is read in groups of four: two factors bound x and two bound y. Its length has to
    // be a multiple of four, or q + 3 could pass the end.
    const auto factor = [q](int i) { return float(rangeCon[std::size_t(q + i)]); };
    const float x = platform::Random::range(range_x * factor(0), range_x * factor(1));
    // The height of a circle of radius range_x at x: with range_x 5 and x 3, h is 4. max keeps a
    // negative value out of the root.
    const float h = std::sqrt(std::max(0.0f, range_x * range_x - x * x));
    const float y = platform::Random::range(h * factor(2), h * factor(3));
    quadrant() = (q + 4) % int(rangeCon.size());
    transform().setLocalEulerAngles({0, 0, float(platform::Random::range(0, 360))});
    const Vec3 from = transform().position();
    Tweens::move(gameObject(), {from.x + x, from.y + y, 0}, kBurstSeconds)
        ->setEase(platform::Ease::OutQuad)
        .onComplete([this] { CollecteParabola(); });
}

std::vector<Vec3> Theme_CoinAnim::collectPath(Vec3 start, Vec3 targetPosition) {
    const float a = targetPosition.y - kRiseHeight;
    std::vector<Vec3> points;
    points.reserve(kPathPoints);
    // The differences are taken as distances, so the curve always starts to the right and upwards.
    for (int k = 0; k <= 18; ++k) {
        // Each step is 100 / 19, so step 19 would reach 100; the exact point pushed after the loop
        // takes its place. From (0, 0) to (10, 14), a is 10 and k = 9 gives about (4.74, 2.24).
        const float s = 5.263158f * float(k);
        points.push_back({start.x + std::fabs(start.x - targetPosition.x) / 100 * s,
                          start.y + std::fabs(start.y - a) / 10000 * s * s, 0});
    }
    points.push_back({targetPosition.x, a, 0});
    for (int i = 1; i <= 7; ++i) points.push_back({targetPosition.x, a + 0.5714286f * float(i), 0});
    return points;
}

void Theme_CoinAnim::CollecteParabola() {
    if (!target) {
        // Nothing to fly into: the coin is simply removed; the wallet was paid when it was made.
        platform::destroy(&gameObject());
        return;
    }
    path_ = collectPath(transform().position(), target->transform().position());
    // Holds the length up to each point: segments of 3 and 4 give 0, 3, 7.
    pathLengths_.assign(1, 0.0f);
    for (std::size_t i = 1; i < path_.size(); ++i) pathLengths_.push_back(pathLengths_.back() + distance(path_[i - 1], path_[i]));
    pathProgress_ = 0;
    gameObject().setAsLastSibling();
    // Here `delay` is how long the flight takes, not a wait before it.
    Tweens::to<float>(&gameObject(), [this] { return pathProgress_; }, [this](float p) { followPath(p); }, 1.0f, delay)
        ->onComplete([this] {
            playsound(2);
            platform::destroy(&gameObject());
        });
    Tweens::rotate(gameObject(), {0, 0, 0}, delay);
}

void Theme_CoinAnim::followPath(float progress) {
    pathProgress_ = progress;
    // Straight segments at an even speed along the whole path.
    const float along = std::clamp(progress, 0.0f, 1.0f) * pathLengths_.back();
    // Finds the first point beyond `along`. With lengths 0, 3, 7 and progress 0.5, along is 3.5, i
    // is 2 and t is 0.5 / 4 = 0.125. The leading 0 keeps i at 1 or more; at progress 1 nothing
    // lies beyond, so the coin takes the last point.
    const auto next = std::upper_bound(pathLengths_.begin(), pathLengths_.end(), along);
    if (next == pathLengths_.end()) {
        transform().setPosition(path_.back());
        return;
    }
    const std::size_t i = std::size_t(next - pathLengths_.begin());
    const float span = pathLengths_[i] - pathLengths_[i - 1];
    const float t = span > 0 ? (along - pathLengths_[i - 1]) / span : 1.0f;
    transform().setPosition(path_[i - 1] + (path_[i] - path_[i - 1]) * t);
}

platform::Routine Theme_CoinAnim::CoinRotate() {
    const std::vector<platform::SpriteRef>& frames = coinImgs();
    if (frames.empty() || !spr) co_return;
    std::size_t frame = std::size_t(platform::Random::range(0, int(frames.size())));
    while (true) {
        if (spr) spr->setSprite(frames[frame]);
        // A coin above the limit still runs on to frame 0 before it stops.
        if (frame == 0 && transform().position().y > kStopFramesAboveY) co_return;
        frame = (frame + 1) % frames.size();
        co_await platform::waitSeconds(kFrameSeconds);
    }
}

} // namespace rewards
