#pragma once
// The letter-wheel language popup (template "changelangue"): one row per language, the languages
// the player has played most first, the rows around the current language popping in, a frame
// that travels to the row tapped, and on confirm the switch of the whole letter-wheel family to
// the chosen language with the per-language state that must not carry over reset.

#include "core/tanchuang.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ScrollRect.hpp"

#include <string>
#include <vector>

namespace wordwheel {

/// The language popup of the letter-wheel family. Main thread only.
class Changelange : public core::tanchuang {
public:
    /// The popup's template name.
    static inline const std::string kTemplate = "changelangue";
    /// The stored language of the letter-wheel family.
    static inline const std::string kLanguageKey = "language";
    /// Number of languages, one row each.
    static constexpr int kLanguages = 17;
    /// Rows that pop in when the popup opens.
    static constexpr int kPopRows = 5;
    /// Height of one row in the scrolled list.
    static constexpr float kRowHeight = 180;
    /// The furthest the list scrolls.
    static constexpr float kMaxScroll = 2200;

    /// One row of the list: its language, the levels finished in it and the row itself.
    struct TransIndex {
        int languageIndex = 0;                ///< the row's language
        int finishNum = 0;                    ///< levels finished in that language
        platform::Ref<platform::GameObject> t; ///< the row
    };
    /// The first row that pops in and how many do.
    struct PopWindow {
        int start = 0; ///< sorted position of the first row
        int count = 0; ///< rows popping in
    };

    std::vector<platform::Ref<platform::GameObject>> kuang; ///< each row's selection frame
    std::vector<platform::Ref<platform::Image>> langIm;     ///< each row's button image
    std::vector<platform::SpriteRef> btnspr;                ///< row button: 0 not selected, 1 selected
    int type = 0;                                           ///< the language selected in the popup
    platform::Ref<platform::GameObject> Grid;               ///< the scrolled rows, child i being language i
    platform::Ref<platform::ScrollRect> scrRect;            ///< the scrolling of the rows
    platform::Ref<platform::GameObject> MoveKuang;          ///< the frame that travels between rows
    platform::Ref<platform::GameObject> yinying;            ///< the shadow at the list's bottom edge
    platform::Ref<platform::GameObject> yinyingTop;         ///< the shadow at the list's top edge
    platform::Ref<platform::Image> newGou;                  ///< the selected row's check mark
    platform::TweenRef tw;                                  ///< the frame move in progress
    platform::TweenRef tee;                                 ///< the check-mark fill in progress

    /// Opens the popup by name with the appear animation.
    static void openbtn();
    /// A row's button: selects a language (clamped to the list).
    void slect(int language);
    /// The confirm button: applies a changed language, then closes.
    void guan();
    /// The close button: closes without applying.
    void guanDirectly();
    /// The back key confirms.
    void tyback() override { guan(); }

    /// The rows sorted by finished levels, most first; equal counts keep their language order.
    static void sortRows(std::vector<TransIndex>& rows);
    /// The rows that pop in around sorted position p of a list of n rows.
    static PopWindow popWindow(int p, int n);
    /// How far the list is scrolled to show sorted position p.
    static float scrollFor(int p);

    /// Declares the fields and the methods the buttons call.
    static void bind(platform::TypeBuilder<Changelange>& t);

protected:
    /// Becomes the current popup.
    void onEnable() override;
    /// Orders and pops in the rows, scrolls to the current language.
    void start() override;
    /// Shows the edge shadows as the list scrolls.
    void update() override;
    /// Hides the dim panel, which takes the popup with it.
    void callback() override;

private:
    void apply();
    void showSelected(int language, bool selected);
    void moveFrame(int to);
    void enableScroll();
    void hideRowsOutsideView();

};

} // namespace wordwheel
