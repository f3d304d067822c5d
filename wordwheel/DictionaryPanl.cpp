/*
 * Shows a word's definition in a popup, and lends its row building, line clipping and scroll hold
 * to the pager's pages as static functions. Open leaves the word and its hidden letters in shared
 * state, and start reads them back to fill the label and the rows. While the panel lives, update
 * hides the lines that stick out of the scroll view. Closing goes from guan through the close
 * animation to callback.
 */
#include "wordwheel/DictionaryPanl.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/wordtype.hpp"

#include <algorithm>
#include <utility>

namespace wordwheel {
namespace {

constexpr int kClickSound = 0;

// Holds a Ref across the wait because the view may be destroyed meanwhile; it is looked up again
// before use.
platform::Routine enableLater(platform::Ref<platform::ScrollRect> view) {
    co_await platform::waitSeconds(DictionaryPanl::kScrollHold);
    if (platform::ScrollRect* live = view.get()) live->setEnabled(true);
}

} // namespace

void DictionaryPanl::bind(platform::TypeBuilder<DictionaryPanl>& t) {
    t.field("word", &DictionaryPanl::word)
        .field("content", &DictionaryPanl::content)
        .field("wordtran", &DictionaryPanl::wordtran)
        .field("scr", &DictionaryPanl::scr)
        .method("guan", &DictionaryPanl::guan);
}

void DictionaryPanl::Open(const std::string& shown, const std::vector<int>& hidden) {
    // Both values must be in place before the popup is created, since start takes them from here.
    str = shown;
    alist = hidden;
    CreatPopupForName(kTemplate, 0, true);
}

std::string DictionaryPanl::shownWord(const std::string& text, const std::vector<int>& hidden) {
    // Split by letter, not by byte, so an index still fits when a letter takes several bytes.
    // "CAT" with index 1 hidden gives "C★T"; an index outside the word is ignored.
    std::vector<std::string> letters = platform::Unicode::letters(text);
    for (const int index : hidden)
        if (index >= 0 && std::size_t(index) < letters.size()) letters[std::size_t(index)] = kHiddenLetter;
    std::string shown;
    for (const std::string& letter : letters) shown += letter;
    return shown;
}

std::vector<const meanP*> DictionaryPanl::orderParts(const std::vector<meanP>& parts) {
    // The pointers lead into `parts`, so the caller must keep that vector alive and unchanged
    // while it uses the order.
    std::vector<const meanP*> order;
    for (const meanP& part : parts) order.push_back(&part);
    // Equal counts may change places, unlike in a stable sort: parts A, B, C with 1, 1 and 2
    // meanings come out as C, B, A. Replacing this with a stable sort would change the order
    // shown.
    for (std::size_t i = 0; i < order.size(); ++i)
        for (std::size_t j = i + 1; j < order.size(); ++j)
            if (order[i]->mean.size() < order[j]->mean.size()) std::swap(order[i], order[j]);
    return order;
}

void DictionaryPanl::buildRows(platform::GameObject& list, const platform::Template& row, const std::string& shown) {
    // Points into the shared table, so it holds only until init() or a finished read replaces that
    // table.
    const std::vector<meanP>* parts = DictionaryValue::getV(shown);
    if (!parts) {
        platform::Log::info("DictionaryPanl: \"" + shown + "\" has no definition; no rows");
        return;
    }
    for (const meanP* part : orderParts(*parts)) {
        platform::GameObject* made = platform::instantiate(row, &list);
        if (!made) continue;
        made->setName(part->type); // a row is found by its part of speech
        made->transform().setLocalScale({1, 1, 1});
        made->transform().setAnchoredPosition({0, 0});
        if (wordtype* filled = made->getComponent<wordtype>()) filled->set(*part);
    }
}

namespace {

// The lowest and highest world y of a rectangle.
std::pair<float, float> worldSpan(const platform::RectTransform& rect) {
    const platform::Rect r = rect.rect();
    const float low = rect.transformPoint(r.min()).y, high = rect.transformPoint(r.max()).y;
    // Sorted because a flipped rectangle would put its minimum corner on top.
    return {std::min(low, high), std::max(low, high)};
}

} // namespace

void DictionaryPanl::clipToView(const platform::ScrollRect* view) {
    const platform::GameObject* list = view ? view->content() : nullptr;
    if (!list) return;
    const auto [bottom, top] = worldSpan(view->gameObject().transform());
    // Half a unit of slack: a line laid out flush with the edge still shows.
    const float slack = 0.5f;
    for (platform::CanvasGroup* line : list->getComponentsInChildren<platform::CanvasGroup>()) {
        const auto [low, high] = worldSpan(line->gameObject().transform());
        // Only the alpha changes, so a hidden line can be measured again on the next call. With a
        // view from 100 to 500, a line starting at 99.6 shows and one starting at 99 is hidden.
        line->setAlpha(low >= bottom - slack && high <= top + slack ? 1 : 0);
    }
}

void DictionaryPanl::holdScroll(platform::Component& owner, platform::ScrollRect* view) {
    if (!view) return;
    view->setEnabled(false);
    owner.startRoutine(enableLater(platform::Ref<platform::ScrollRect>(view)));
}

void DictionaryPanl::onEnable() {
    nowPopup(this);
    resetClose();
}

void DictionaryPanl::start() {
    // Set before the rows are built, because it decides whether they show their examples.
    finish = alist.empty();
    if (platform::Text* label = word.get()) label->setText(shownWord(str, alist));
    if (platform::GameObject* list = content.get(); list && wordtran) buildRows(*list, *wordtran, str);
    appearAction(gameObject(), 0);
    holdScroll(*this, scr.get());
}

void DictionaryPanl::guan() {
    // A second press while the panel is closing stops here, with no click and no second animation.
    if (!beginClose()) return;
    seam::playsound(kClickSound);
    backAction(gameObject(), 0);
}

void DictionaryPanl::callback() { core::ShareClass::zhepanlset(false); }

} // namespace wordwheel
