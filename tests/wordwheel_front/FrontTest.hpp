#pragma once
// The headless world with the front end's types registered, and recording stand-ins for the
// seams a test installs.

#include "core/ShareClass.hpp"
#include "tests/support/TestWorld.hpp"
#include "wordwheel_front/FrontTypes.hpp"
#include "wordwheel_front/Seams.hpp"

#include <optional>
#include <string>
#include <vector>

namespace wordwheel_front::test {

/// The fixture: front-end types registered, the seams at hand, sounds recorded.
class FrontTest : public platform::test::WorldTest {
protected:
    FrontTest() {
        registerFrontTypes();
        core::ShareClass::hooks.playSound = [this](int index) { sounds.push_back(index); };
    }

    // The world unloads its scene after these members are gone: no seam may reach them then.
    ~FrontTest() override {
        seams = FrontSeams{};
        core::ShareClass::hooks = core::ShareHooks{};
    }

    /// The seams the test installs fakes into.
    FrontSeams& seams = FrontSeams::get();
    /// Every sound effect played, in order.
    std::vector<int> sounds;
};

} // namespace wordwheel_front::test
