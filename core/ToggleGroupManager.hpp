#pragma once
// The picture family's language list, a fresh copy of its template each time the settings panel
// opens it: one toggle per language, the stored one on when it opens; yes stores a new choice
// and reloads "Start", whose screens then read it. It changes only the picture family's
// "Language", never the letter-wheel family's language.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"

#include <string>
#include <vector>

namespace core {

/// The home's language list. Main thread only.
class ToggleGroupManager : public platform::Component {
public:
    /// Seconds of the scroll to the stored language's toggle.
    static constexpr float kScrollSeconds = 0.3f;

    /// The toggle group.
    platform::Ref<platform::ToggleGroup> languageGroup;
    /// One toggle per language, each object named after its language.
    std::vector<platform::Ref<platform::Toggle>> langs;
    /// The pending choice.
    std::string lang;
    /// The list's scrolling content.
    platform::Ref<platform::GameObject> content;

    /// A language's toggle: the pending choice.
    void OnClickToggle(std::string Lang);
    /// Yes: a new choice is stored and "Start" reloads; otherwise the list closes.
    void OnClickYesBtn();
    /// The close button: the list closes and its copy is removed.
    void OnClose();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<ToggleGroupManager>& t);

protected:
    /// Switches the stored language's toggle on and scrolls to it.
    void awake() override;

private:
    void closeList();
};

} // namespace core
