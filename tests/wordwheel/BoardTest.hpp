#pragma once
// The fixture of the board tests: a headless world with the UI, core and board types registered,
// the board hooks installed and helpers that build answer cells and a cell pool.

#include "core/CoreTypes.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Template.hpp"
#include "platform/ui/UiModule.hpp"
#include "tests/support/TestWorld.hpp"
#include "wordwheel/ValueParent.hpp"
#include "wordwheel/WordWheelModule.hpp"
#include "wordwheel/valueKeyarry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace wordwheel::test {

/// A cell template: frame, letter image (second child) and star marker.
inline constexpr const char* kCellTemplate = R"({"name": "Cell", "components": [{"type": "ValueParent"}],
    "children": [{"name": "Frame"}, {"name": "Letter"}, {"name": "Star", "active": false}]})";

class BoardTest : public platform::test::WorldTest {
protected:
    BoardTest() {
        platform::registerUiTypes();
        platform::installUiHooks();
        core::registerCoreTypes();
        registerWordWheelTypes();
        installWordWheelHooks();
    }

    /// A board scene's cell pool whose cells come from the cell template under a panel.
    valueKeyarry* makePool() {
        platform::GameObject* board = world.makeObject("Board");
        cellPanel = world.makeObject("Answers", board);
        auto* pool = board->addComponent<valueKeyarry>();
        pool->valuePanl = cellPanel;
        pool->Valuebtn = platform::Template::parse(kCellTemplate, "Prefabs/Cell");
        return pool;
    }

    /// Children of the answer panel (every cell the pool ever made).
    int cellsMade() const { return cellPanel->childCount(); }

    static void expectAt(platform::Vec2 actual, platform::Vec2 expected, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
        EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    }

    platform::GameObject* cellPanel = nullptr;
};

} // namespace wordwheel::test
