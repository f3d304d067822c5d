#pragma once
// The letter-wheel help popup's base (template "Help"): three pages side by side on a strip that
// the player swipes or steps through with the forward and back buttons, with a dot per page.

#include "core/tanchuang.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ScrollRect.hpp"

#include <string>
#include <vector>

namespace wordwheel {

/// The help popup's paging. Main thread only.
class helpParent : public core::tanchuang {
public:
    /// The popup's template name.
    static inline const std::string kTemplate = "Help";
    /// Number of pages.
    static constexpr int kPages = 3;
    /// Distance between two pages on the strip.
    static constexpr float kPageWidth = 800;

    platform::Ref<platform::GameObject> shou;            ///< the demonstration hand
    std::vector<platform::Ref<platform::GameObject>> btn; ///< 0 the forward button, 1 the back button
    std::vector<platform::Ref<platform::Image>> dian;     ///< the page dots
    std::vector<platform::SpriteRef> im;                  ///< dot sprites: 0 off, 1 on
    platform::Ref<platform::GameObject> rect;             ///< the strip holding the pages
    platform::Ref<platform::GameObject> Bezierxian;       ///< the demonstration's swipe line (may be none)
    platform::Ref<platform::ScrollRect> Srect;            ///< drag scrolling of the strip
    float sposx = 0;                                      ///< pointer x when it went down
    float jposx = 0;                                      ///< pointer x when it went up
    bool f = false;                                       ///< a button took the tap: its release is no swipe
    int type = 0;                                         ///< the current page

    /// Opens the popup by name with the appear animation.
    static void Helpbtn();
    /// A page button: +1 forward, -1 back.
    void Buttonadd(int n);
    /// The close button.
    void skip();
    /// The back key closes the popup.
    void tyback() override { skip(); }
    /// Changes the page by n (0 settles on the current one); past the ends the page stays.
    void indexchange(int n);
    /// Seconds the strip takes from local x to the page's place.
    static float moveSeconds(float x, int page);

    /// Declares the fields and the methods the buttons call.
    static void bind(platform::TypeBuilder<helpParent>& t);

protected:
    /// Becomes the current popup; the strip scrolls only 0.3 s later.
    void onEnable() override;
    /// Follows the pointer: a release is a swipe unless a button took it.
    void update() override;
    /// Hides the dim panel, which takes the popup with it.
    void callback() override;

private:
    void enableScroll();
    void showButton(int index, bool shown);
    void arrive(int page);

};

} // namespace wordwheel
