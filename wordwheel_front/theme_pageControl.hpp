#pragma once
// The pack list of scene "Page2": the packs of the current language and mode as a vertical scroll
// of pages, opened scrolled to the page of the current level's pack. Its back key leads to the
// letter-wheel home behind the four-corner curtain.

#include "platform/engine/Component.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>

namespace platform {
class GameObject;
}

namespace wordwheel_front {

/// The pack list screen.
class theme_pageControl : public platform::Component {
public:
    /// The scene this screen runs in.
    static inline const std::string kScene = "Page2";
    /// The letter-wheel home the back key leads to.
    static inline const std::string kHomeScene = "Start2";
    /// The current language's finished stamp, with its language index after it.
    static inline const std::string kStampPrefix = "game-pagefinish-";

    platform::Ref<platform::GameObject> zhepanl; ///< this screen's dim panel, made the shared one on wake
    platform::Ref<platform::GameObject> rectS;   ///< the scroll view; its height is the visible height
    platform::Ref<platform::GameObject> cont;    ///< the scroll content the pages go under
    platform::TemplateRef page;                  ///< the page template (carries theme_pageP)
    platform::Ref<platform::GameObject> speobj;  ///< kept for the layout; not used

    /// Click sound, then the letter-wheel home behind the curtain (once).
    void back();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<theme_pageControl>& b);

protected:
    /// Reads the chapter names; the frontier pack, the dim panel, the stamp; opens the curtain.
    void awake() override;
    /// Builds the pages and scrolls to the current level's pack.
    void start() override;
    /// The back key.
    void update() override;
    /// Lets the stamp go.
    void onDestroy() override;

private:
    void buildPages_(int packnum);

    bool leaving_ = false; // the home is being loaded; the back key waits for it
};

} // namespace wordwheel_front
