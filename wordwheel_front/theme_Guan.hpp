#pragma once
// The level list of scene "Guan2": the levels of one pack (`Pack` of the shared state) in up to
// four parts, scrolled so that the first unfinished level is in view. The same screen serves
// crossword mode, since every count it reads follows the mode flags. Its back key returns to the
// pack list at once.

#include "platform/engine/Component.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>

namespace platform {
class GameObject;
class Text;
} // namespace platform

namespace wordwheel_front {

/// The level list screen.
class theme_Guan : public platform::Component {
public:
    /// The scene this screen runs in.
    static inline const std::string kScene = "Guan2";
    /// The pack list the back key leads to.
    static inline const std::string kPackScene = "Page2";
    /// The current language's finished stamp, with its language index after it.
    static inline const std::string kStampPrefix = "game-guanFinish-";

    platform::Ref<platform::GameObject> Rect;    ///< the scroll view; its height is the visible height
    platform::Ref<platform::GameObject> content; ///< the scroll content the parts go under
    platform::TemplateRef gPage;                 ///< the part template (carries theme_gPage)
    platform::Ref<platform::GameObject> zhepanl; ///< this screen's dim panel, made the shared one on wake
    platform::Ref<platform::GameObject> speobj;  ///< kept for the layout; not used
    platform::Ref<platform::Text> title;         ///< the pack's name

    /// Creates a part from the template under the content and fills it.
    void chuangj(int start, int num, int part);
    /// Click sound, then the pack list at once.
    void back();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<theme_Guan>& b);

protected:
    /// The dim panel, the chapter names and the pack's name, the stamp; opens the curtain.
    void awake() override;
    /// `guan` := the first unfinished level; builds the parts and scrolls.
    void start() override;
    /// The back key.
    void update() override;
    /// Lets the stamp go.
    void onDestroy() override;

private:
    bool leaving_ = false; // the pack list is being loaded; the back key waits for it
};

} // namespace wordwheel_front
