/*
 * Keeps a list of anchors and turns it into a smooth line. Each change to the list ends in
 * GenerateCurve, which works out blend points, then control points from them, then the vertices
 * handed to the line renderer. On the board's trail, update moves the last anchor to the finger
 * while a single touch is held. The add and remove methods rely on that finger point being the
 * last entry.
 */
#include "wordwheel/GUIBezierPath.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Log.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/Canvas.hpp"
#include "wordwheel/KeyParent.hpp"

#include <algorithm>
#include <cmath>

namespace wordwheel {

using platform::Vec3;

namespace {

float distance(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

Vec3 midpoint(Vec3 a, Vec3 b) { return (a + b) * 0.5f; }

// How far the blend point lies from the next anchor's midpoint towards the previous one's. An
// anchor on top of both neighbours (a guide trail may do that) gives 0/0, taken as 0.
float blendRatio(float toNext, float toPrevious) {
    const float sum = toNext + toPrevious;
    // The negated test also turns a NaN sum into 0, which a plain sum <= 0 would let through.
    if (!(sum > 0)) return 0;
    return std::min(toNext / sum, 1.0f);
}

} // namespace

void GUIBezierPath::bind(platform::TypeBuilder<GUIBezierPath>& t) {
    t.field("iskeyxian", &GUIBezierPath::iskeyxian)
        .field("mats", &GUIBezierPath::mats)
        .field("ps", &GUIBezierPath::ps)
        .field("cam", &GUIBezierPath::cam)
        .field("targetRect", &GUIBezierPath::targetRect)
        .field("anchorPointsList", &GUIBezierPath::anchorPointsList)
        .field("lineRenderer", &GUIBezierPath::lineRenderer)
        .field("layerOrder", &GUIBezierPath::layerOrder)
        .field("isGuide", &GUIBezierPath::isGuide)
        .field("index", &GUIBezierPath::index)
        .field("scale", &GUIBezierPath::scale)
        .method("removeAnchorPoint", &GUIBezierPath::removeAnchorPoint)
        .method("cleanAllAnchorPoints", &GUIBezierPath::cleanAllAnchorPoints)
        .method("SetParticleSystem", &GUIBezierPath::SetParticleSystem)
        .method("SetLineMat", &GUIBezierPath::SetLineMat)
        .method("GenerateCurve", &GUIBezierPath::GenerateCurve);
}

// A guide trail stays out of both shared slots, so opening a help popup does not replace the
// board's trail there.
void GUIBezierPath::start() {
    if (platform::LineRenderer* line = renderer_()) line->setSortingOrder(layerOrder);
    if (!isGuide) {
        single = this;
        SetParticleSystem(false);
        if (iskeyxian) guixianSlot() = this;
    }
    core::ShareClass::zhepanlEvent.add(this, [this](bool shown) { SetParticleSystem(shown); });
}

// The callback added in start captures this, so it has to be removed under the same key before the
// object goes away.
void GUIBezierPath::onDestroy() { core::ShareClass::zhepanlEvent.remove(this); }

void GUIBezierPath::update() {
    if (!iskeyxian) return;
    // A second finger on the screen is not a swipe; the trail waits until it lifts.
    if (!platform::Input::getMouseButton(0) || platform::Input::touchCount() > 1) return;
    followFinger_();
}

// The finger anchor is updated on each call, but the sparkles move only while a key press is
// active. The point is turned from the rectangle's space back into world space, because the
// sparkles need not be a child of that rectangle; their own depth is kept.
void GUIBezierPath::followFinger_() {
    platform::GameObject* rect = targetRect.get();
    if (!rect) {
        if (!warnedNoRect_) platform::Log::warning("GUIBezierPath on " + gameObject().name() + ": no targetRect; the finger point is taken in the trail's own space");
        warnedNoRect_ = true;
        rect = &gameObject();
    }
    const platform::Vec2 local = platform::Canvas::screenToLocal(rect->transform(), platform::Input::mousePosition());
    updateLastAnchorPoint({local.x, local.y, 0});
    platform::ParticleEffect* sparkles = ps.get();
    if (!KeyParent::press || !sparkles) return;
    platform::GameObject* mover = sparkles->gameObject().parent();
    if (!mover) mover = &sparkles->gameObject();
    const platform::Vec2 world = rect->transform().transformPoint(local);
    mover->transform().setPosition({world.x, world.y, mover->transform().position().z});
}

// A new key goes in front of the last entry, which is taken to be the finger: [K1, finger] plus K2
// becomes [K1, K2, finger]. For this order to hold, updateLastAnchorPoint must have added the
// finger point after the first key.
void GUIBezierPath::addAnchorPoint(Vec3 newAnchorPoint) {
    if (anchorPointsList.empty()) anchorPointsList.push_back(newAnchorPoint);
    else anchorPointsList.insert(anchorPointsList.end() - 1, newAnchorPoint);
    GenerateCurve();
}

void GUIBezierPath::removeAnchorPoint() {
    // The entry before the finger is the newest key: [K1, K2, finger] becomes [K1, finger]. With
    // two entries or fewer no line between keys is left, so the list is emptied.
    if (anchorPointsList.size() >= 3) anchorPointsList.erase(anchorPointsList.end() - 2);
    else anchorPointsList.clear();
    GenerateCurve();
}

void GUIBezierPath::updateLastAnchorPoint(Vec3 newLastAnchorPoint) {
    // Without a selected key there is nothing to draw from, so a finger moving over an empty trail
    // adds no anchor.
    if (anchorPointsList.empty()) return;
    if (anchorPointsList.size() == 1) anchorPointsList.push_back(newLastAnchorPoint);
    else anchorPointsList.back() = newLastAnchorPoint;
    GenerateCurve();
}

void GUIBezierPath::cleanAllAnchorPoints() {
    anchorPointsList.clear();
    GenerateCurve();
}

void GUIBezierPath::SetParticleSystem(bool active) {
    platform::ParticleEffect* sparkles = ps.get();
    if (!sparkles) return;
    if (!active) {
        sparkles->stop();
        return;
    }
    // Every key of a swipe asks again; a running effect keeps its cycle instead of re-bursting.
    if (!core::ShareClass::zhepanlShown() && !sparkles->isEmitting()) sparkles->play();
}

void GUIBezierPath::SetLineMat() {
    if (mats.empty()) return;
    const int count = int(mats.size());
    // The double remainder brings even a negative or too large index into range: with 3 colours, 2
    // goes on to 0, and -5 gives -4 % 3 = -1, then 2.
    index = ((index + 1) % count + count) % count;
    const platform::Color colour = mats[std::size_t(index)];
    if (platform::LineRenderer* line = renderer_()) line->setColors(colour, colour);
}

void GUIBezierPath::GenerateCurve() {
    // A curve needs two anchors. Below that the old line is erased as well, or the last drawn
    // trail would stay on screen.
    if (anchorPointsList.size() < 2) {
        anchorBiPoints.clear();
        controlPointsVectors.clear();
        if (platform::LineRenderer* line = renderer_()) line->setPositionCount(0);
        return;
    }
    computeBlendPoints_();
    computeControlPoints_();
    drawCurve_();
}

// Each blend point divides the line between the midpoints of the two neighbouring spans, nearer to
// the shorter span's midpoint. For anchors at x = 0, 10 and 40 the middle one has midpoints 25 and
// 5 and ratio 30 / 40, giving 25 - 20 * 0.75 = 10. The end anchors wrap round to each other, but
// the values this gives them do not reach the line, as computeControlPoints_ replaces the
// outermost control points.
void GUIBezierPath::computeBlendPoints_() {
    const std::vector<Vec3>& p = anchorPointsList;
    const std::size_t n = p.size();
    anchorBiPoints.assign(n, Vec3{});
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3 a = p[i];
        const Vec3 next = p[(i + 1) % n];
        const Vec3 previous = p[(i + n - 1) % n];
        const Vec3 m1 = midpoint(a, next);
        const Vec3 m2 = midpoint(a, previous);
        anchorBiPoints[i] = m1 + (m2 - m1) * blendRatio(distance(a, next), distance(a, previous));
    }
}

// Shifting a span's midpoint by anchor minus blend point puts the control points on both sides of
// an inner anchor on one line through it, so the spans join without a corner. The pull by s keeps
// that line: for the anchors 0, 10 and 40 and s = 0.3, the second span's c1 goes from 25 to 20.5.
// At s = 1 the control points fall on the anchors and the spans become straight.
void GUIBezierPath::computeControlPoints_() {
    const std::vector<Vec3>& p = anchorPointsList;
    const std::size_t spans = p.size() - 1;
    const float s = platform::clamp01(scale);
    controlPointsVectors.assign(spans, {});
    for (std::size_t i = 0; i < spans; ++i) {
        const Vec3 m = midpoint(p[i], p[i + 1]);
        Vec3 c1 = m + (p[i] - anchorBiPoints[i]);
        c1 = c1 + (p[i] - c1) * s;
        Vec3 c2 = m + (p[i + 1] - anchorBiPoints[i + 1]);
        c2 = c2 + (p[i + 1] - c2) * s;
        if (i == 0) c1 = p[0];
        if (i + 1 == spans) c2 = p.back();
        controlPointsVectors[i] = {c1, c2};
    }
}

void GUIBezierPath::drawCurve_() {
    platform::LineRenderer* line = renderer_();
    if (!line) return;
    const std::vector<Vec3>& p = anchorPointsList;
    std::vector<Vec3> vertices;
    vertices.reserve(controlPointsVectors.size() * std::size_t(SEGMENT_COUNT));
    for (std::size_t i = 0; i < controlPointsVectors.size(); ++i) {
        const auto& [c1, c2] = controlPointsVectors[i];
        // k starts at 1 because t = 0 would repeat the end of the span before; three anchors give
        // 2 * 50 = 100 vertices.
        for (int k = 1; k <= SEGMENT_COUNT; ++k) {
            const Vec3 point = CalculateCubicBezierPoint(float(k) / float(SEGMENT_COUNT), p[i], c1, c2, p[i + 1]);
            // Depth only shapes the curve; the line is drawn flat.
            vertices.push_back({point.x, point.y, 0});
        }
    }
    line->setPositions(std::move(vertices));
}

Vec3 GUIBezierPath::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

// The renderer found is kept for later calls. Callers must expect null; the warning is given once,
// since a moving finger asks again at every update.
platform::LineRenderer* GUIBezierPath::renderer_() {
    if (!lineRenderer) lineRenderer = getComponent<platform::LineRenderer>();
    if (!lineRenderer && !warnedNoRenderer_) {
        platform::Log::warning("GUIBezierPath on " + gameObject().name() + ": no line renderer; the trail is not drawn");
        warnedNoRenderer_ = true;
    }
    return lineRenderer.get();
}

} // namespace wordwheel
