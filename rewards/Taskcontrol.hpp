#pragma once
// The quest panel. So far only its rule for showing the letter-count quest.

namespace rewards {

/// The quest panel (popup "TaskPanl").
class Taskcontrol {
public:
    Taskcontrol() = delete;

    /// The letter-count guide is done or switched off (stored "buykeyyd4_6" is -1), so its quest may show.
    static bool letterAppear();
};

} // namespace rewards
