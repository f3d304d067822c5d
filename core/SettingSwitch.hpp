#pragma once
// The sound and music switches of the home's settings panel: a tap flips the stored switch
// through the picture family's sound player, and the off mark shows while the switch is not 1.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>

namespace core {

/// A settings switch: the stored key it shows and how a tap flips it. Main thread only.
class SettingSwitch : public platform::Component {
public:
    /// The off mark.
    platform::Ref<platform::GameObject> gou;

    /// The tap: flips the switch, clicks and shows the new state.
    void OnClick();
    /// Shows the off mark while the stored switch is not 1.
    void refresh();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<SettingSwitch>& t);

protected:
    /// Shows the stored state.
    void onEnable() override;

private:
    /// The stored key of the switch.
    virtual const std::string& key() const = 0;
    /// Flips the stored switch.
    virtual void flip() = 0;
};

/// The music switch ("Music"; the background music starts or stops with it).
class SettingMusicBtn : public SettingSwitch {
    const std::string& key() const override;
    void flip() override;
};

/// The sound switch ("Sound").
class SettingSFXbtn : public SettingSwitch {
    const std::string& key() const override;
    void flip() override;
};

} // namespace core
