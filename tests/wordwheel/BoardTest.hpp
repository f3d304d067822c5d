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
#include "wordwheel/xtthems.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace wordwheel::test {

/// A cell template: frame, letter image (second child) and star marker.
inline constexpr const char* kCellTemplate = R"({"name": "Cell", "components": [{"type": "ValueParent"}],
    "children": [{"name": "Frame"}, {"name": "Letter"}, {"name": "Star", "active": false}]})";

/// A themed answer cell: frame, then the letter's background holding the letter picture.
inline constexpr const char* kBoardCell = R"({"name": "Cell", "components": [{"type": "Vthemes", "valueim": "Cell/Back/Letter"}],
    "children": [{"name": "Frame"}, {"name": "Back", "components": [{"type": "Image"}],
                  "children": [{"name": "Letter", "components": [{"type": "Image"}]}]}]})";
/// A plain key with its letter label, hidden until placed.
inline constexpr const char* kBoardKey = R"({"name": "Key", "active": false, "components": [{"type": "keyBtn", "text": "Key/Label"}],
    "children": [{"name": "Label", "components": [{"type": "Text"}]}]})";
/// One letter of the preview: its picture is the first child.
inline constexpr const char* kPreviewLetter = R"({"name": "L", "children": [{"name": "Face", "components": [{"type": "Image"}]}]})";

/// The pieces of a board canvas built in code, as scene "Game2" holds them.
struct BoardCanvas {
    platform::GameObject* canvas = nullptr;
    platform::GameObject* panel = nullptr;
    valueKeyarry* pool = nullptr;
    xtthems* preview = nullptr;
};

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

    /// An inactive canvas with a hidden dim panel, the pools and a themed preview; the caller adds
    /// its board, hands it the dim panel and the preview, and activates the canvas.
    BoardCanvas makeBoardCanvas() {
        BoardCanvas made;
        made.canvas = world.makeObject("Canvas");
        made.panel = world.makeObject("zhepanl", made.canvas);
        made.panel->addComponent<platform::Image>();
        made.panel->setActive(false);
        made.canvas->setActive(false);
        made.pool = made.canvas->addComponent<valueKeyarry>();
        made.pool->valuePanl = world.makeObject("Answers", made.canvas);
        made.pool->keyPanl = world.makeObject("Wheel", made.canvas);
        made.pool->Valuebtn = platform::Template::parse(kBoardCell, "Prefabs/Cell");
        made.pool->Keybtn = platform::Template::parse(kBoardKey, "Prefabs/Key");
        platform::GameObject* previewObject = world.makeObject("Preview", made.canvas);
        made.preview = previewObject->addComponent<xtthems>();
        made.preview->rect = world.makeObject("Strip", previewObject);
        made.preview->lettermodel = platform::Template::parse(kPreviewLetter, "Prefabs/L");
        return made;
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
