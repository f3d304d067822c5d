#pragma once
// The pack and level lists on small templates of their own: the chapter reader faked with the
// layout of a non-English language (a pack of 5, then packs of 10), and the scenes the lists lead
// to present, so that their loads can be seen.

#include "FrontTest.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/input/Input.hpp"
#include "platform/store/Prefs.hpp"

#include <filesystem>
#include <fstream>
#include <string>

namespace wordwheel_front::test {

/// The fixture: resources with the list templates, a faked chapter reader, the back key.
class ListScreenTest : public FrontTest {
protected:
    ListScreenTest() {
        const auto root = world.dataDir() / "resources";
        std::filesystem::create_directories(root / "Scenes");
        std::filesystem::create_directories(root / "Prefabs");
        for (const char* scene : {"Start2", "Page2", "Guan2", "Game2"})
            std::ofstream(root / "Scenes" / (std::string(scene) + ".json")) << R"({"objects": [{"name": "Screen"}]})";
        std::ofstream(root / "Prefabs" / "Row.json") << kRow;
        platform::Resources::setRoot(root);
        core::ShareClass::languenow = 1;
        seams.ReadChapter_packNow = [](int guan) { core::ShareClass::Pack = packOf(guan); };
        seams.ReadChapter_packValue = [](int pack) { return pack == 0 ? std::pair{0, 5} : std::pair{10 * pack - 5, 10}; };
        seams.ReadChapter_packname = [](int pack) { return pack < 3 ? "Pack " + std::to_string(pack) : std::string(); };
        seams.ReadChapter_pagename = [](int page) { return "Page " + std::to_string(page); };
        seams.TransitionCtrl_state = [this] { return curtain; };
        seams.ReadChapter_read = [this] { ++reads; };
    }

    /// The pack of level guan (-1: the stored finished count) in the faked layout.
    static int packOf(int guan) {
        if (guan == -1) guan = platform::Prefs::getInt(core::ShareClass::FINISHNUM());
        return guan < 5 ? 0 : (guan - 5) / 10 + 1;
    }
    /// The back key pressed for one frame and let go.
    void pressBack() {
        platform::Input::injectKey(platform::KeyCode::Escape, true);
        world.step();
        platform::Input::injectKey(platform::KeyCode::Escape, false);
        world.step();
    }
    /// The scroll view of the given visible height with its content and the shine under it.
    platform::GameObject* makeScroll(platform::GameObject* canvas, float visible) {
        platform::GameObject* view = world.makeObject("List", canvas);
        view->transform().setSize({1080, visible});
        platform::GameObject* content = world.makeObject("Content", view);
        world.makeObject("saoguang", content)->setActive(false);
        return view;
    }
    static std::string scene() { return platform::SceneManager::activeScene().name(); }

    /// The curtain's state the back-key gate reads.
    int curtain = 0;
    /// How often the chapter names were read.
    int reads = 0;

    /// A level row: text, state image, stamp and divider, with a button the row sets.
    static constexpr const char* kRow = R"({"name": "Row", "components": [{"type": "Image"},
        {"type": "Button", "interactable": false},
        {"type": "theme_gL", "levelT": "Row/Level", "fzhuangtai": "Row", "PassedIm": "Row/Finished", "xian": "Row/Line"}],
      "children": [{"name": "Level", "components": [{"type": "Text"}]},
                   {"name": "Finished", "active": false, "components": [{"type": "Image"}]},
                   {"name": "Line"}]})";
};

} // namespace wordwheel_front::test
