/*
 * Runs the language popup from opening to confirmation. On start the rows are sorted, reordered in
 * the grid, popped in and scrolled to the running language; each update then refreshes the edge
 * shadows and hides rows outside the view. A tap only changes the selection held in type and sends
 * the frame to the new row. The running language changes when guan finds that type differs from it
 * and calls apply, while guanDirectly drops the selection.
 */
#include "wordwheel/Changelange.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "wordwheel/CrossGame.hpp"
#include "wordwheel/Game2Control.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/WidgetSteps.hpp"
#include "wordwheel_front/VocabularyCtrl.hpp"

#include <algorithm>
#include <utility>

namespace wordwheel {
namespace {

using platform::GameObject;
using platform::Tweens;

constexpr int kClickSound = 0;
constexpr float kPopSeconds = 0.4f;
constexpr float kPopDelay = 0.1f;
constexpr float kPopStagger = 0.05f;
constexpr float kScrollDelay = 0.3f;
constexpr float kFrameSeconds = 0.5f;
constexpr float kCheckSeconds = 0.5f;
constexpr float kTopShadowFrom = 5;
// From this sorted position on, the last five rows pop in.
constexpr int kLastWindowFrom = 14;

void setActive(GameObject* object, bool active) {
    if (object) object->setActive(active);
}

} // namespace

void Changelange::bind(platform::TypeBuilder<Changelange>& t) {
    t.field("kuang", &Changelange::kuang)
        .field("langIm", &Changelange::langIm)
        .field("btnspr", &Changelange::btnspr)
        .field("Grid", &Changelange::Grid)
        .field("scrRect", &Changelange::scrRect)
        .field("MoveKuang", &Changelange::MoveKuang)
        .field("yinying", &Changelange::yinying)
        .field("yinyingTop", &Changelange::yinyingTop)
        .field("newGou", &Changelange::newGou)
        .method("slect", &Changelange::slect)
        .method("guan", &Changelange::guan)
        .method("guanDirectly", &Changelange::guanDirectly)
        .method("enableScroll", &Changelange::enableScroll);
}

void Changelange::openbtn() { core::tanchuang::CreatPopupForName(kTemplate, 0, true); }

void Changelange::sortRows(std::vector<TransIndex>& rows) {
    // A bubble sort that swaps only on strictly fewer finished levels keeps equal counts in order.
    for (std::size_t pass = 0; pass + 1 < rows.size(); ++pass) {
        // Each pass sinks the smallest remaining count to the end, so the next pass can stop one
        // row earlier.
        for (std::size_t i = 0; i + 1 < rows.size() - pass; ++i) {
            if (rows[i].finishNum < rows[i + 1].finishNum) std::swap(rows[i], rows[i + 1]);
        }
    }
}

// Starts two rows above p where it can: p = 6 gives rows 4 to 8, p = 1 starts at 0, and from p =
// 14 on the start stays at 12, the last five of 17. A list too short for the window gives a
// smaller count, down to 0.
Changelange::PopWindow Changelange::popWindow(int p, int n) {
    const int start = p >= kLastWindowFrom ? kLanguages - kPopRows : std::max(p - 2, 0);
    return {start, std::clamp(n - start, 0, kPopRows)};
}

// Leaves two rows above p: p = 5 gives 900 - 360 = 540. The first three positions give 0, and p =
// 16 would give 2520 but is held at 2200.
float Changelange::scrollFor(int p) { return std::max(0.0f, std::min(kRowHeight * float(p) - 2 * kRowHeight, kMaxScroll)); }

void Changelange::onEnable() {
    nowPopup(this);
    resetClose();
}

void Changelange::start() {
    // Starting from the running language means that confirming without a tap applies nothing.
    type = core::ShareClass::languenow;
    setActive(entryOf(kuang, type), true);
    showSelected(type, true);
    if (scrRect) scrRect->setEnabled(false);
    invoke("enableScroll", kScrollDelay);
    GameObject* grid = Grid.get();
    if (!grid) {
        platform::Log::warning("language popup: no list of rows; the rows stay as they are");
        return;
    }
    std::vector<TransIndex> rows;
    // Collects every row before any is moved: a child's index stands for its language only until
    // the reordering below changes it.
    for (int i = 0; i < grid->childCount(); ++i) {
        // Children past the known languages count as 0 finished levels, which keeps the index
        // inside FinishnumArr.
        const int finished = i < kLanguages ? platform::Prefs::getInt(core::ShareClass::FinishnumArr[std::size_t(i)], 0) : 0;
        rows.push_back({i, finished, grid->child(i)});
    }
    sortRows(rows);
    int p = 0;
    for (int k = 0; k < int(rows.size()); ++k) {
        // Sending each row to the end in sorted order leaves the whole grid in that order.
        if (GameObject* row = rows[std::size_t(k)].t.get()) row->setAsLastSibling();
        if (rows[std::size_t(k)].languageIndex == type) p = k;
    }
    const PopWindow window = popWindow(p, int(rows.size()));
    for (int k = 0; k < window.count; ++k) {
        GameObject* row = rows[std::size_t(window.start + k)].t.get();
        if (!row) continue;
        // Shrunk at once, since the tween waits: the first row starts after 0.1 s and the fifth
        // after 0.3 s. Without this the rows would show at full size before popping in.
        row->transform().setLocalScale({0, 0, 0});
        Tweens::scale(*row, 1, kPopSeconds)->setDelay(kPopDelay + kPopStagger * float(k)).setEase(platform::Ease::OutBack);
    }
    platform::RectTransform& content = grid->transform();
    content.setAnchoredPosition({content.anchoredPosition().x, scrollFor(p)});
}

void Changelange::update() {
    // Without a grid the offset counts as 0, which shows the bottom shadow and hides the top one.
    const float y = Grid ? Grid->transform().anchoredPosition().y : 0;
    setActive(yinying.get(), y <= kMaxScroll);
    setActive(yinyingTop.get(), y > kTopShadowFrom);
    hideRowsOutsideView();
}

void Changelange::hideRowsOutsideView() {
    // The engine draws children past their parent's edges: rows scrolled out of the list's
    // window turn transparent and take no taps until they scroll back in (a row stays active, so
    // the list's layout keeps its place).
    GameObject* grid = Grid.get();
    if (!grid || !scrRect) return;
    platform::Vec2 view[4];
    scrRect->viewport()->transform().worldCorners(view);
    for (int i = 0; i < grid->childCount(); ++i) {
        GameObject* row = grid->child(i);
        platform::Vec2 corners[4];
        row->transform().worldCorners(corners);
        platform::CanvasGroup* group = row->getComponent<platform::CanvasGroup>();
        if (!group) continue;
        // Compares the row's top with the view's bottom and the row's bottom with the view's top,
        // so a row that is only partly inside stays visible and tappable.
        const bool inView = corners[1].y > view[0].y && corners[0].y < view[1].y;
        group->setAlpha(inView ? 1 : 0);
        group->setBlocksRaycasts(inView);
    }
}

void Changelange::enableScroll() {
    if (scrRect) scrRect->setEnabled(true);
}

void Changelange::showSelected(int language, bool selected) {
    platform::Image* image = entryOf(langIm, language);
    const std::size_t sprite = selected ? 1 : 0;
    // A missing image or a short sprite list leaves the row's look as it is.
    if (image && sprite < btnspr.size()) image->setSprite(btnspr[sprite]);
}

void Changelange::slect(int language) {
    seam::playsound(kClickSound);
    const int n = std::clamp(language, 0, kLanguages - 1);
    if (n != language) platform::Log::warning("language popup: no language " + std::to_string(language) + "; took " + std::to_string(n));
    if (n == type) return;
    // Must run before type changes, because moveFrame reads type to find the row the frame leaves.
    moveFrame(n);
    showSelected(type, false);
    showSelected(n, true);
    type = n;
}

void Changelange::moveFrame(int to) {
    // Stops the move and fill of an earlier tap, so that quick taps do not leave two tweens
    // driving the same frame or check mark.
    if (tw) tw->kill();
    if (tee) tee->kill();
    if (newGou) newGou->setFillAmount(0);
    GameObject* from = entryOf(kuang, type);
    GameObject* target = entryOf(kuang, to);
    setActive(from, false);
    GameObject* frame = MoveKuang.get();
    if (!frame || !from || !target) return;
    frame->setActive(true);
    // Moved out of its row to the popup's own object so it can travel between rows, then placed on
    // the old row's frame as the starting point.
    frame->setParent(&gameObject(), true);
    frame->transform().setPosition(from->transform().position());
    tw = Tweens::moveY(*frame, target->transform().position().y, kFrameSeconds);
    tw->setEase(platform::Ease::OutCubic);
    // The frame settles into the row it reached once the check mark starts to fill.
    tw->onComplete([this, frame, to] {
        if (newGou) tee = Tweens::fillAmount(*newGou, 1, kCheckSeconds);
        if (GameObject* row = entryOf(kuang, to)) {
            // Joins the parent of the target's own frame at offset zero, so from here on it
            // scrolls along with that row.
            frame->setParent(row->parent(), false);
            frame->transform().setAnchoredPosition({0, 0});
        }
    });
}

void Changelange::guan() {
    // Nothing below runs when the close is refused, so neither the sound nor the language switch
    // happens.
    if (!beginClose()) return;
    seam::playsound(kClickSound);
    if (type != core::ShareClass::languenow) apply();
    backAction(gameObject(), 0);
}

// Stores the choice, switches the shared language and reloads the puzzles for it. The level times
// are then cleared both in the store and in memory, since either copy would carry the old
// language's time into the new one, and the vocabulary list is emptied.
void Changelange::apply() {
    platform::Prefs::setInt(kLanguageKey, type);
    core::ShareClass::languageNow(type);
    ReadPuzzle::initLanguage(type);
    platform::Prefs::deleteKey(Game2Control::kLevelTimeKey);
    platform::Prefs::deleteKey(CrossGame::kSkipTimeKey);
    CrossGame::LevelTime = 0;
    Game2Control::LevelTime = 0;
    wordwheel_front::VocabularyCtrl::ListClear();
}

// Differs from guan only in skipping apply, so a row selected in the popup is forgotten and the
// stored language stays.
void Changelange::guanDirectly() {
    if (!beginClose()) return;
    seam::playsound(kClickSound);
    backAction(gameObject(), 0);
}

void Changelange::callback() { core::ShareClass::zhepanlset(false); }

} // namespace wordwheel
