#pragma once
// The package list of scene "Package": one tile per package of 50 levels of the stored language,
// with its progress, its lock and a thumbnail of the level the player is at in it, and a closing
// tile after the last. The screen owns its coin bar and coin shop; its back key closes the shop
// first and otherwise goes back to the scene the player came from.

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Text.hpp"

#include <map>
#include <string>

namespace picturegame {

class PackageManager;

/// The screen's statics, in one resettable block: process-start values below.
struct PackageManagerStatics {
    platform::Ref<PackageManager> _instance;
};

/// The package screen's controller. Main thread only.
class PackageManager : public platform::Component {
    static PackageManagerStatics& statics() { return platform::staticState<PackageManagerStatics>(); }

public:
    /// The scene of the package list.
    static inline const std::string kScene = "Package";
    /// The coin bar's sibling index while it is lowered.
    static constexpr int kLoweredBarIndex = 4;
    /// Width of the list's content.
    static constexpr float kContentWidth = 1080;
    /// Content height per package, and the height added for the header and the closing tile.
    static constexpr float kHeightPerPackage = 310, kExtraHeight = 910;
    /// Units from one tile's slot to the next, and the first slot's offset below the top.
    static constexpr float kSlotStep = 280, kSlotTop = 260;
    /// Seconds of a tile's pop-in, its delay and its overshoot.
    static constexpr float kPopSeconds = 0.35f, kPopDelay = 0.2f, kPopOvershoot = 1.1f;
    /// The highest current package that needs no scroll.
    static constexpr int kPackagesInView = 4;
    /// The scroll per current package, and the part of it the view already shows.
    static constexpr float kScrollPerPackage = 270, kScrollInView = 1060;
    /// Seconds of the scroll to the current package, and its delay.
    static constexpr float kScrollSeconds = 0.3f, kScrollDelay = 0.22f;

    /// The coin shop panel.
    platform::Ref<platform::GameObject> shopPanel;
    /// The coin bar: a button with the coin count.
    platform::Ref<platform::GameObject> coinpanel;
    /// The dim mask behind panels (carries PanelMask).
    platform::Ref<platform::GameObject> panelMask;
    /// The tile template (carries Package).
    platform::TemplateRef packPref;
    /// The closing tile shown after the last package.
    platform::TemplateRef coming;
    /// The scrolled list's content rectangle.
    platform::Ref<platform::GameObject> content;
    /// The coin bar's count.
    platform::Ref<platform::Text> cointxt;
    /// Packages per picture-family language.
    std::map<std::string, int> packnum;
    /// The picture-family language, read when the screen wakes.
    std::string lang;

    /// The package screen of the current scene, or null.
    static PackageManager* instance() { return statics()._instance.get(); }
    /// Opens the package list behind the strip curtain.
    static void Load();
    /// The local position of the list's slot i (1-based).
    static platform::Vec3 slotPosition(int slot);
    /// How far the list scrolls up to show the current package (0 while it is in view).
    static float scrollFor(int nowPackage);

    /// Raises the coin bar above everything and stops it taking taps, so that coins land on it.
    void ShowCoinPanel();
    /// Lowers the coin bar to its place and lets it take taps again.
    void HideCoinPanel();
    /// Pops the coin shop in over the mask.
    void Shopping();
    /// Closes the open panel through the mask, keeping it for the next time.
    void CloseShop();
    /// Goes back to the scene the player came from.
    void Back();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<PackageManager>& t);

protected:
    /// Sizes the list, shows the coins and lowers the coin bar.
    void awake() override;
    /// Shrinks the shop away and builds the list.
    void start() override;
    /// The phone's back key: the shop first, then the way back.
    void update() override;
    void onDestroy() override;

private:
    platform::Routine buildList();
    platform::GameObject* placeTile(const platform::Template& source, int slot);
};

} // namespace picturegame
