#pragma once
// The debug object as the first scene carries it, opened from its template with the settings a
// test chooses, and its parts found by their paths.

#include "services/DebugOverlays.hpp"
#include "services/LogView.hpp"
#include "services/ServicesModule.hpp"

#include "core/ShareClass.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Template.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <string>

namespace services::test {

/// A world with the services' types and hooks, as the game wires them.
class OverlayTest : public platform::test::WorldTest {
protected:
    static constexpr const char* kTemplate = "Prefabs/Debug/DebugOverlays";

    OverlayTest() {
        registerServiceTypes();
        installServiceHooks();
    }

    /// Opens the debug object with these settings and runs its first frame; the object.
    platform::GameObject* openDebugObject(bool overlays, bool testMode = false) {
        platform::Settings::set(DebugOverlays::kOverlaysSetting, overlays);
        platform::Settings::set(DebugOverlays::kTestModeSetting, testMode);
        const platform::TemplateRef source = platform::Resources::loadTemplate(kTemplate);
        if (!source) {
            ADD_FAILURE() << "no template " << kTemplate;
            return nullptr;
        }
        platform::GameObject* object = platform::instantiate(*source);
        world.step();
        return object;
    }

    /// The live on-screen log, opened with the overlays on (null when the debug object has none).
    LogView* openLogView() {
        openDebugObject(true);
        return LogView::instance().get();
    }

    /// A component of the active object at a path, or null.
    template <class T>
    static T* at(const std::string& path) {
        platform::GameObject* object = platform::GameObject::find(path);
        return object ? object->getComponent<T>() : nullptr;
    }
};

} // namespace services::test
