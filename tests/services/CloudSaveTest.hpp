#pragma once
// The fixture of the cloud-save popups' tests: the headless world with the core's and the
// services' types registered and hooked up, a scene "Canvas" with its dim panel, and the sounds
// played.

#include "services/ServicesModule.hpp"

#include "core/CoreTypes.hpp"
#include "core/ShareClass.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace services::test {

class CloudSaveTest : public platform::test::WorldTest {
protected:
    CloudSaveTest() {
        core::registerCoreTypes();
        core::installCoreHooks();
        registerServiceTypes();
        panel = world.makeObject("zhepanl", world.makeObject("Canvas"));
        panel->setActive(false);
        core::ShareClass::hooks.playSound = [this](int index) { sounds.push_back(index); };
    }
    // The world unloads its scene after these members are gone: no hook may reach them then.
    ~CloudSaveTest() override { core::ShareClass::hooks = core::ShareHooks{}; }

    /// The object of a popup's path under the dim panel, or null.
    static platform::GameObject* under(const std::string& path) {
        return platform::GameObject::find("Canvas/zhepanl/" + path);
    }
    /// Presses a button under the dim panel as a tap would.
    static void press(const std::string& path) {
        platform::GameObject* object = under(path);
        ASSERT_NE(object, nullptr) << path;
        object->getComponent<platform::Button>()->onClick().invoke();
    }

    platform::GameObject* panel = nullptr;
    std::vector<int> sounds;
};

} // namespace services::test
