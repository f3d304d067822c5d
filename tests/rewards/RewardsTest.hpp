#pragma once
// The fixture of the rewards tests: a headless world with this folder's types registered and its
// hooks installed, a recorder for the popups opened by name, and a settable wall clock.

#include "core/ShareClass.hpp"
#include "platform/formats/DateTime.hpp"
#include "rewards/RewardsModule.hpp"
#include "rewards/Seams.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rewards::test {

/// A popup the code under test asked the popup framework for.
struct OpenedPopup {
    std::string name;
    float delay;
    bool appear;
    friend bool operator==(const OpenedPopup&, const OpenedPopup&) = default;
};

/// Prints a popup in failure messages.
inline void PrintTo(const OpenedPopup& p, std::ostream* os) {
    *os << '"' << p.name << "\" delay " << p.delay << (p.appear ? " appear" : " no-appear");
}

class RewardsTest : public platform::test::WorldTest {
protected:
    RewardsTest() {
        registerRewardTypes();
        installRewardHooks();
    }
    /// The fakes capture the test; the world's shutdown must not reach them once it is gone.
    ~RewardsTest() override {
        seams() = RewardsSeams{};
        core::ShareClass::hooks = core::ShareHooks{};
    }

    /// Records every popup opened by name into `popups`.
    void recordPopups() {
        seams().tanchuang_CreatPopupForName = [this](const std::string& name, float delay, bool appear) {
            popups.push_back({name, delay, appear});
        };
    }

    /// Sets the wall clock to a local date and time.
    static void setNow(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
        const auto at = platform::DateTime::fromParts(year, month, day, hour, minute, second)->toTimePoint();
        platform::DateTime::setClock([at] { return at; });
    }

    /// The name of every recorded popup, in order.
    std::vector<std::string> popupNames() const {
        std::vector<std::string> names;
        for (const auto& p : popups) names.push_back(p.name);
        return names;
    }

    std::vector<OpenedPopup> popups;
};

} // namespace rewards::test
