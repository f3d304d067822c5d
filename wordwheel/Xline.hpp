#pragma once
// The finger line of the plain board's trail: from the last selected key to the finger, with a
// pattern of four tiles scrolling inside it without end.

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <vector>

namespace wordwheel {

/// The line from the last selected key to the finger.
class Xline : public platform::Component {
public:
    ~Xline() override = default;

    /// Length after which the tile pattern repeats.
    static constexpr float kPatternRepeat = 700.0f;
    /// Seconds of one scroll pass over kPatternRepeat.
    static constexpr float kScrollSeconds = 10.0f;
    /// Height of the stretched line.
    static constexpr float kThickness = 4.0f;
    /// Depth in front of the main camera at which the finger point is taken.
    static constexpr float kFingerDepth = 100.0f;

    /// The four pattern tiles.
    std::vector<platform::Ref<platform::GameObject>> rtran;
    /// The finger anchor that follows the finger.
    platform::Ref<platform::GameObject> cancao;
    /// The last finger point in world coordinates.
    platform::Vec3 position{};
    /// The line has a start point and is shown.
    bool havep = false;
    /// The line's own rectangle (cached when the line starts).
    platform::Ref<platform::GameObject> mRec;

    /// Starts the line at a point (the last selected key) and shows it.
    void setPoint(platform::Vec2 vec);

    /// Lists the fields files set.
    static void bind(platform::TypeBuilder<Xline>& t);

protected:
    void start() override;
    void update() override;

private:
    platform::GameObject& rect_();
    void startPatternScroll_();
    void followTouch_(platform::Vec2 screen);
    void stretchToFinger_();

    bool warnedNoCamera_ = false;
};

} // namespace wordwheel
