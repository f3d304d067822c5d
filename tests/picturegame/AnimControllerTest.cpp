// The picture board's pop-in: each key plate and key tile starts on its diagonal's delay, the slot
// plates and the letters already in their slots follow after their waits, and the answer row
// settles at the scale of the screen's shape.

#include "picturegame/AnimController.hpp"

#include "picturegame/Letter.hpp"
#include "platform/ui/Screen.hpp"
#include "tests/picturegame/PictureGameTest.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace picturegame::test {
namespace {

using platform::GameObject;
using platform::Ref;

TEST(AnimControllerRules, EachKeyWaitsForItsDiagonal) {
    const std::pair<int, float> cases[] = {{0, 0},     {6, 0.9f},  {7, 0.15f}, {10, 0.6f},
                                           {12, 0.9f}, {13, 0.3f}, {17, 0.9f}};
    for (const auto& [index, delay] : cases) EXPECT_FLOAT_EQ(AnimController::keyDelay(index), delay) << "key " << index;
    EXPECT_EQ(AnimController::rowStart(1), 7);
    EXPECT_EQ(AnimController::rowStart(2), 13);
}

/// A board of 18 key plates and tiles and five answer slots, as the level controller lays it out:
/// key plates at their placed scale, key tiles shown at 0, slot plates at 0, slot tiles hidden.
class AnimControllerTest : public PictureGameTest {
protected:
    static constexpr int kSlots = 5;

    AnimControllerTest() {
        anim = world.makeObject("GameControl", canvas)->addComponent<AnimController>();
        for (int i = 0; i < 18; ++i) {
            GameObject* plate = world.makeObject("back-" + std::to_string(i), canvas);
            plate->transform().setLocalScale({1.045f, 1.045f, 1.045f});
            keyPlates.emplace_back(plate);
            keys.emplace_back(world.makeObject("key-" + std::to_string(i), canvas)->addComponent<Letter>());
        }
        for (int i = 0; i < kSlots; ++i) {
            GameObject* plate = world.makeObject("slot-back-" + std::to_string(i), canvas);
            plate->transform().setLocalScale({0, 0, 0});
            slotPlates.emplace_back(plate);
            GameObject* tile = world.makeObject("slot-" + std::to_string(i), canvas);
            Letter* slot = tile->addComponent<Letter>();
            slot->type = Letter::kValue;
            tile->setActive(false);
            slots.emplace_back(slot);
        }
    }

    /// The pieces followed through the pop-in, by name.
    std::map<std::string, GameObject*> followed() const {
        return {{"key plate 0", keyPlates[0].get()},   {"key tile 0", &keys[0]->gameObject()},
                {"key plate 6", keyPlates[6].get()},   {"key plate 7", keyPlates[7].get()},
                {"key plate 12", keyPlates[12].get()}, {"key plate 13", keyPlates[13].get()},
                {"key tile 17", &keys[17]->gameObject()}, {"slot plate 0", slotPlates[0].get()},
                {"slot plate 4", slotPlates[4].get()}, {"filled slot 0", &slots[0]->gameObject()},
                {"filled slot 2", &slots[2]->gameObject()}, {"empty slot 3", &slots[3]->gameObject()}};
    }

    /// When a piece first left scale 0 and when it last moved, in seconds after the start.
    struct Timeline {
        float firstMoved = -1;
        float lastMoved = -1;
        float scale = 0;
        bool shown = false;
    };

    /// Plays the pop-in with slots 0 to 2 filled (a restored board) and follows every piece for 2 s.
    std::map<std::string, Timeline> play() {
        anim->PlayStartAnim(slots, slotPlates, keyPlates, keys, {1, 1, 1, 0, 0});
        std::map<std::string, Timeline> lines;
        std::map<std::string, float> before;
        for (const auto& [name, piece] : followed()) before[name] = piece->transform().localScale().x;
        for (int frame = 1; frame * platform::test::TestWorld::kFrame <= 2.0f; ++frame) {
            world.step();
            const float now = float(frame) * platform::test::TestWorld::kFrame;
            for (const auto& [name, piece] : followed()) {
                const float scale = piece->transform().localScale().x;
                Timeline& line = lines[name];
                if (scale != before[name]) {
                    if (line.firstMoved < 0 && before[name] == 0) line.firstMoved = now;
                    line.lastMoved = now;
                }
                before[name] = scale;
                line.scale = scale;
                line.shown = piece->activeSelf();
            }
        }
        return lines;
    }

    AnimController* anim = nullptr;
    AnimController::Plates keyPlates;
    AnimController::Tiles keys;
    AnimController::Plates slotPlates;
    AnimController::Tiles slots;
};

TEST_F(AnimControllerTest, KeysComeInDiagonalByDiagonalThenTheSlotPlatesAndTheFilledLetters) {
    platform::Screen::setSize(1080, 1920);
    struct Case {
        const char* piece;
        float starts; // seconds after the start at which it leaves scale 0
        float ends;   // seconds at which it settles
        float scale;
    };
    const Case cases[] = {
        {"key plate 0", 0, 0.25f, 1},      {"key tile 0", 0.1f, 0.35f, 1},   {"key plate 6", 0.9f, 1.15f, 1},
        {"key plate 7", 0.15f, 0.4f, 1},   {"key plate 12", 0.9f, 1.15f, 1}, {"key plate 13", 0.3f, 0.55f, 1},
        {"key tile 17", 1.0f, 1.25f, 1},   {"slot plate 0", 1.2f, 1.43f, 1}, {"slot plate 4", 1.2f, 1.43f, 1},
        {"filled slot 0", 1.25f, 1.48f, 1}, {"filled slot 2", 1.25f, 1.48f, 1},
    };
    const std::map<std::string, Timeline> lines = play();
    // A tween takes its first step in the frame after its start: two frames of slack.
    constexpr float kSlack = 2 * platform::test::TestWorld::kFrame;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        const Timeline& line = lines.at(c.piece);
        EXPECT_NEAR(line.firstMoved, c.starts, kSlack);
        EXPECT_NEAR(line.lastMoved, c.ends, kSlack);
        EXPECT_FLOAT_EQ(line.scale, c.scale);
        EXPECT_TRUE(line.shown);
    }
    EXPECT_FALSE(lines.at("empty slot 3").shown) << "an empty slot stays hidden until a letter comes";
}

TEST_F(AnimControllerTest, TheAnswerRowSettlesAtTheScaleOfTheScreensShape) {
    struct Case {
        const char* shape;
        int width, height;
        float scale;
    };
    const Case cases[] = {
        {"2:1", 1080, 2160, 1.16f},
        {"a hair under 2:1", 1080, 2150, 1.16f},
        {"1.98:1", 1080, 2138, 1},
        {"16:9", 1080, 1920, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        platform::Screen::setSize(c.width, c.height);
        const std::map<std::string, Timeline> lines = play();
        for (const char* piece : {"slot plate 0", "slot plate 4", "filled slot 0"})
            EXPECT_FLOAT_EQ(lines.at(piece).scale, c.scale) << piece;
        EXPECT_FLOAT_EQ(lines.at("key plate 0").scale, 1) << "the keys do not follow the shape";
    }
}

} // namespace
} // namespace picturegame::test
