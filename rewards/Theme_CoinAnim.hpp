#pragma once
// One flying coin of the letter-wheel coin counter: it bursts out to a random point close by,
// spinning through the coin frames, then flies along a curve up into the counter's coin icon,
// plays the coin sound and is removed.

#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"

#include <array>
#include <string>
#include <vector>

namespace rewards {

/// A flying coin (the component of the coin counter's coin template).
class Theme_CoinAnim : public platform::Component {
public:
    /// The sprite list of the coin's frames.
    static inline const std::string kFramesPath = "Sprite/Coin";
    /// Burst radius in world units.
    static constexpr float range_x = 3;
    /// Burst quadrants, four (x from, x to, y from, y to) factors each: upper right, upper left, lower left, lower right.
    static constexpr std::array<int, 16> rangeCon{0, 1, 0, 1, -1, 0, 0, 1, -1, 0, -1, 0, 0, 1, -1, 0};
    /// Points of the collect flight.
    static constexpr int kPathPoints = 27;

    /// The coin's picture (the image on the same object when not set).
    platform::Ref<platform::Image> spr;
    /// The coin icon the coin flies into.
    platform::Ref<platform::GameObject> target;
    /// Seconds of the collect flight.
    float delay = 1;

    /// Starts the burst; when it ends the coin flies to target in delay seconds (both read then).
    void Scatter();
    /// The collect flight's points from a start to a target, in world units.
    static std::vector<platform::Vec3> collectPath(platform::Vec3 start, platform::Vec3 targetPosition);
    /// The coin frames shared by every coin (loaded once per run).
    static const std::vector<platform::SpriteRef>& coinImgs();
    /// Index in rangeCon of the next coin's quadrant: 0, 4, 8 or 12.
    static int& quadrant();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<Theme_CoinAnim>& b);

protected:
    void awake() override;

private:
    void CollecteParabola();
    platform::Routine CoinRotate();
    void followPath(float progress);

    std::vector<platform::Vec3> path_;
    std::vector<float> pathLengths_;
    float pathProgress_ = 0;
};

} // namespace rewards
