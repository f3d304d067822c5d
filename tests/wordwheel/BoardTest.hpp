#pragma once
// The fixture of the board tests: a headless world with the UI, core and board types registered,
// the board hooks installed and helpers that build answer cells and a cell pool.

#include "core/CoreTypes.hpp"
#include "core/PlaySound.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Template.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/SpriteSource.hpp"
#include "platform/ui/UiModule.hpp"
#include "tests/support/NamingSource.hpp"
#include "tests/support/TempResources.hpp"
#include "tests/support/TestWorld.hpp"
#include "wordwheel/ValueParent.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Text.hpp"
#include "wordwheel/WordWheelModule.hpp"
#include "wordwheel/tishi.hpp"
#include "wordwheel/valueKeyarry.hpp"
#include "wordwheel/xtthems.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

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

using platform::test::NamingSource;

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

    /// How many times a popup of that template name was asked to open since the log was cleared.
    int popupsOpened(const std::string& name) const {
        int opened = 0;
        for (const platform::test::LogLine& line : world.logLines(platform::LogLevel::Info))
            opened += line.text == "tanchuang: open \"" + name + "\"";
        return opened;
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

    /// A board of type B added to a board canvas and handed its dim panel and preview.
    template <class B>
    static B* addBoard(const BoardCanvas& made) {
        B* board = made.canvas->addComponent<B>();
        board->AwakeZhePanel = made.panel;
        board->xText = made.preview;
        return board;
    }

    /// The board's word toast, as the scene holds it: a fader with its label "Text"; it hides as it wakes.
    tishi* makeToast() {
        platform::GameObject* object = world.makeObject("tishi");
        object->addComponent<platform::CanvasGroup>();
        world.makeObject("Text", object)->addComponent<platform::Text>();
        return object->addComponent<tishi>();
    }

    /// The text of the toast on show, or "" while it is hidden.
    static std::string shownToast() {
        const tishi* toast = tishi::single.get();
        if (!toast || !toast->gameObject().activeSelf() || !toast->tex) return "";
        return toast->tex->text();
    }

    /// A sound player with the game's effects in their order, switched on; the sounds are recorded.
    void makeSoundPlayer() {
        static const char* const kClips[] = {"click",   "letter",  "coin",    "levelcomplete", "letterland", "correct",
                                             "shuffle", "wrong",   "already", "bonus",         "hint",       "praise0",
                                             "praise1", "praise2", "praise3", "praise4",       "praise5"};
        recorder = std::make_unique<platform::AudioRecorder>();
        platform::GameObject* object = world.makeObject("PlaySound");
        auto* source = object->addComponent<platform::AudioSource>();
        source->setPlayOnAwake(false);
        player = object->addComponent<core::PlaySound>();
        player->AS = source;
        player->soundtype.clear();
        for (const char* clip : kClips) player->soundtype.push_back(platform::AudioClip::load(std::string("Audio/") + clip));
        platform::Prefs::setInt("Sound", 1);
        world.step();
    }

    /// The effects played so far, as sound indexes of the player.
    std::vector<int> soundsPlayed() const {
        std::vector<int> indexes;
        if (!recorder) return indexes;
        for (const platform::AudioEvent& e : recorder->events()) {
            if (e.kind != platform::AudioEventKind::OneShot) continue;
            const auto& clips = player->soundtype;
            const auto it = std::find_if(clips.begin(), clips.end(), [&](const auto& c) { return c && c->name() == e.clip; });
            indexes.push_back(it == clips.end() ? -1 : int(it - clips.begin()));
        }
        return indexes;
    }

    /// Children of the answer panel (every cell the pool ever made).
    int cellsMade() const { return cellPanel->childCount(); }

    static void expectAt(platform::Vec2 actual, platform::Vec2 expected, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
        EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    }

    platform::GameObject* cellPanel = nullptr;
    core::PlaySound* player = nullptr;
    std::unique_ptr<platform::AudioRecorder> recorder;
};

} // namespace wordwheel::test
