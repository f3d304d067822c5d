/*
 * Runs one page of the definitions pager, from the offer of a word to its definition. On start the
 * page takes its word from the pager, then shows a bought definition, keeps the offer up, or hides
 * it when there is nothing to sell. A bought page and a fresh purchase both end in InitDicItem,
 * which only marks the rows as wanted until the page is visible. Row building, clipping and the
 * scroll hold come from DictionaryPanl's static functions. `str` and `cost` are shared by the
 * pages, while finishword and the wanted rows belong to one page.
 */
#include "wordwheel/DictionaryItem.hpp"

#include "core/scjinbi.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "rewards/shangcParent.hpp"
#include "wordwheel/DictionaryBuy.hpp"
#include "wordwheel/DictionaryPanl.hpp"
#include "wordwheel/LevelDictionaryPanel.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/WidgetSteps.hpp"
#include "wordwheel/finishparent.hpp"

#include <algorithm>

namespace wordwheel {
namespace {

constexpr int kClickSound = 0;

} // namespace

void DictionaryItem::bind(platform::TypeBuilder<DictionaryItem>& t) {
    t.field("word", &DictionaryItem::word)
        .field("content", &DictionaryItem::content)
        .field("wordtran", &DictionaryItem::wordtran)
        .field("scr", &DictionaryItem::scr)
        .field("scrollBar", &DictionaryItem::scrollBar)
        .field("purchaseText", &DictionaryItem::purchaseText)
        .field("purchaseBtn", &DictionaryItem::purchaseBtn)
        .field("loadingRing", &DictionaryItem::loadingRing)
        .method("Purchase", &DictionaryItem::Purchase)
        .method("purchasePointIn", &DictionaryItem::purchasePointIn);
}

std::string DictionaryItem::offerText(int price) { return "See the definition for " + std::to_string(price) + " coins?"; }

void DictionaryItem::start() {
    cost = kPrice;
    const LevelDictionaryPanel* pager = LevelDictionaryPanel::Instence.get();
    // The page's place among its siblings is its index into the pager's words, so reordering the
    // pages changes which word each one sells.
    finishword = pager ? pager->pageWord(gameObject().siblingIndex()) : std::string();
    if (platform::Text* label = word.get()) label->setText(finishword);
    if (platform::Text* offer = purchaseText.get()) offer->setText(offerText(cost));
    const std::vector<std::string>& bought = LevelDictionaryPanel::hasbuy;
    if (std::find(bought.begin(), bought.end(), finishword) != bought.end()) {
        startRoutine(showBought_());
    } else if (!DictionaryBuy::hasDefinition(finishword)) {
        // Nothing to sell: the page shows the word alone.
        platform::Log::info("DictionaryItem: \"" + finishword + "\" has no definition; it is not offered");
        hideOffer_();
    }
}

void DictionaryItem::update() {
    if (!onShow()) return;
    if (rowsWanted_) buildRows_();
    DictionaryPanl::clipToView(scr.get());
}

platform::Routine DictionaryItem::showBought_() {
    hideOffer_();
    // Shrunk to nothing so that the scale tween in buildRows_ has something to grow from.
    if (platform::ScrollRect* view = scr.get()) view->gameObject().transform().setLocalScale({0, 0, 1});
    show(loadingRing, true);
    co_await platform::waitSeconds(kLoadingSeconds);
    show(loadingRing, false);
    InitDicItem(finishword);
}

void DictionaryItem::hideOffer_() {
    if (platform::Text* offer = purchaseText.get()) offer->gameObject().setActive(false);
    show(purchaseBtn, false);
}

void DictionaryItem::InitDicItem(const std::string& shown) {
    str = shown;
    if (platform::Text* label = word.get()) label->setText(shown);
    // Twelve long definitions would take a frame of their own: a page builds its rows as it shows.
    rowsWanted_ = true;
    // Kept per page, because the shared `str` may name another page's word by the time this one
    // shows.
    rowsWord_ = shown;
    if (onShow()) buildRows_();
}

bool DictionaryItem::onShow() const {
    const auto* group = gameObject().getComponent<platform::CanvasGroup>();
    // A page without a canvas group counts as shown, so its rows are built at once.
    return !group || group->alpha() > 0;
}

void DictionaryItem::buildRows_() {
    // Cleared first so update does not build again: buildRows only appends, and a second run would
    // list the definition twice.
    rowsWanted_ = false;
    if (platform::GameObject* list = content.get(); list && wordtran) {
        DictionaryPanl::buildRows(*list, *wordtran, rowsWord_);
        // The view may have clamped the empty list while it was shrunk: the definition starts at its top.
        list->transform().setAnchoredPosition({0, 0});
    }
    if (platform::ScrollRect* view = scr.get()) {
        view->gameObject().setActive(true);
        platform::Tweens::scale(view->gameObject(), 1, kScaleInSeconds);
    }
    show(scrollBar, true);
    // Dragging stays off for 0.3 s, a little longer than the 0.2 s scale-in.
    DictionaryPanl::holdScroll(*this, scr.get());
}

void DictionaryItem::purchasePointIn() { LevelDictionaryPanel::f = true; }

void DictionaryItem::Purchase() {
    seam::playsound(kClickSound);
    // Tested before the balance is touched, so a word without a definition never costs coins.
    if (!DictionaryBuy::hasDefinition(finishword)) return;
    LevelDictionaryPanel* pager = LevelDictionaryPanel::Instence.get();
    // The charge is tried only when the balance covers it: with 15 coins and a cost of 20,
    // bucAddcoin is not called. A refused charge leads to the shop as well.
    if (core::scjinbi::coin() < cost || !core::scjinbi::bucAddcoin(-cost)) {
        // Back from the shop, the pager opens on this word and the level-complete popup comes back.
        LevelDictionaryPanel::currentBuyword = finishword;
        if (pager) pager->guan(LevelDictionaryPanel::kCloseAtOnce);
        if (finishparent* popup = finishparent::Instance.get(); popup && popup->LevelDictionaryButton)
            popup->LevelDictionaryButton->setActive(false);
        rewards::shangcParent::closeZhenpanel() = false;
        rewards::shangcParent::shangcbtn(0);
        return;
    }
    // The coins are already taken here, so what follows only records the word and swaps the offer
    // for its definition.
    hideOffer_();
    if (platform::ScrollRect* view = scr.get()) view->gameObject().transform().setLocalScale({0, 0, 1});
    DictionaryBuy::Save(finishword);
    InitDicItem(finishword);
}

} // namespace wordwheel
