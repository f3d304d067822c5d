#pragma once
// The smooth swipe trail of the picture-letter board: one curve of cubic Bezier spans through the
// selected keys' centres and on to the finger, drawn by a line renderer, with sparkles at the
// finger and a line colour that changes at every level. A guide trail (isGuide) belongs to the
// help popup, which moves its anchors itself.

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Camera2D.hpp"
#include "platform/ui/LineRenderer.hpp"
#include "platform/ui/ParticleEffect.hpp"

#include <array>
#include <vector>

namespace wordwheel {

class GUIBezierPath;

/// The trails' shared statics, in one resettable block.
struct GUIBezierPathState {
    platform::Ref<GUIBezierPath> single;
    // The picture-letter keys read the board's trail here (the key theme aliases this slot).
    platform::Ref<GUIBezierPath> guixian;
};

/// A swipe trail drawn as a polyline of cubic Bezier spans.
class GUIBezierPath : public platform::Component {
    static GUIBezierPathState& state() { return platform::staticState<GUIBezierPathState>(); }

public:
    ~GUIBezierPath() override = default;

    /// Polyline segments drawn per span.
    static constexpr int SEGMENT_COUNT = 50;

    /// This trail follows the key selection and the finger (the board's trail).
    bool iskeyxian = false;
    /// Line colours cycled level by level.
    std::vector<platform::Color> mats;
    /// Sparkles at the finger; its parent object is what moves.
    platform::Ref<platform::ParticleEffect> ps;
    /// The camera of the screen the trail is drawn on.
    platform::Ref<platform::Camera2D> cam;
    /// The rectangle in whose local space the anchors and the finger point are expressed.
    platform::Ref<platform::GameObject> targetRect;
    /// The anchors (x, y, depth): the selected keys in selection order, then the finger point.
    std::vector<platform::Vec3> anchorPointsList;
    /// Per span, its two inner control points.
    std::vector<std::array<platform::Vec3, 2>> controlPointsVectors;
    /// Per anchor, its blend point.
    std::vector<platform::Vec3> anchorBiPoints;
    /// Draws the curve; the one on the same object when unset.
    platform::Ref<platform::LineRenderer> lineRenderer;
    /// Sorting order given to the line renderer.
    int layerOrder = 0;
    /// The board's trail.
    static inline platform::Ref<GUIBezierPath>& single = state().single;
    /// A demonstration trail of another screen, not the board's.
    bool isGuide = false;
    /// Index in mats of the colour in use.
    int index = 0;
    /// How far the inner control points are pulled towards their anchor (0..1).
    float scale = 0.3f;

    /// The board's smooth trail as the picture-letter keys see it.
    static platform::Ref<GUIBezierPath>& guixianSlot() { return state().guixian; }

    /// A key was selected: its anchor goes before the finger point.
    void addAnchorPoint(platform::Vec3 newAnchorPoint);
    /// The last selected key was dropped: its anchor goes; with a key and the finger only, all go.
    void removeAnchorPoint();
    /// The finger moved: the finger anchor follows (appended after a lone key anchor).
    void updateLastAnchorPoint(platform::Vec3 newLastAnchorPoint);
    /// Drops every anchor; nothing is drawn.
    void cleanAllAnchorPoints();
    /// Plays the finger sparkles (unless the dim panel is shown) or stops them.
    void SetParticleSystem(bool active);
    /// Moves on to the next line colour of mats.
    void SetLineMat();
    /// Recomputes the blend and control points and the drawn polyline from the anchors.
    void GenerateCurve();
    /// The cubic Bezier point at t of p0 .. p3.
    static platform::Vec3 CalculateCubicBezierPoint(float t, platform::Vec3 p0, platform::Vec3 p1, platform::Vec3 p2,
                                                    platform::Vec3 p3);

    /// Lists the fields and the operations files bind.
    static void bind(platform::TypeBuilder<GUIBezierPath>& t);

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    platform::LineRenderer* renderer_();
    void computeBlendPoints_();
    void computeControlPoints_();
    void drawCurve_();
    void followFinger_();

    bool warnedNoRenderer_ = false;
    bool warnedNoRect_ = false;
};

} // namespace wordwheel
