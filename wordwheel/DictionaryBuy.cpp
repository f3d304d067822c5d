/*
 * Sells word definitions through a popup and remembers which words were bought. Open either goes
 * straight to the definition panel or stores the word and its hidden letter indexes as statics and
 * creates the popup, whose start reads them to set price and labels. buy settles the payment and
 * guan begins the close with a reason; callback then uses that reason to open what follows. The
 * pending word stays in the statics after the popup closes, so FreeBuy and OpenDicPanel can still
 * act on it.
 */
#include "wordwheel/DictionaryBuy.hpp"

#include "core/NewCelue.hpp"
#include "core/ShareClass.hpp"
#include "core/scjinbi.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"
#include "rewards/VideoWatchGetJieShi.hpp"
#include "rewards/shangcParent.hpp"
#include "services/StasticsReporter.hpp"
#include "wordwheel/DictionaryPanl.hpp"
#include "wordwheel/DictionaryValue.hpp"
#include "wordwheel/Seams.hpp"

#include <algorithm>
#include <utility>

namespace wordwheel {
namespace {

using platform::Prefs;

constexpr int kClickSound = 0;

void loadBought() {
    // The optional itself marks the list as loaded, so an empty stored text is also read just
    // once.
    if (DictionaryBuy::buystr) return;
    DictionaryBuy::buystr = Prefs::getString(DictionaryBuy::kBoughtKey);
    DictionaryBuy::hasbuy = DictionaryBuy::boughtList(*DictionaryBuy::buystr);
}

} // namespace

// Stored text begins with a comma, so ",cat,dog" yields an empty piece, "cat" and "dog".
std::vector<std::string> DictionaryBuy::boughtList(const std::string& stored) {
    std::vector<std::string> pieces;
    if (stored.empty()) return pieces;
    std::size_t from = 0;
    for (std::size_t at = stored.find(','); at != std::string::npos; at = stored.find(',', from)) {
        pieces.push_back(stored.substr(from, at - from));
        from = at + 1;
    }
    pieces.push_back(stored.substr(from));
    return pieces;
}

void DictionaryBuy::bind(platform::TypeBuilder<DictionaryBuy>& t) {
    t.field("coin", &DictionaryBuy::coin)
        .field("luck", &DictionaryBuy::luck)
        .field("buyTipsText", &DictionaryBuy::buyTipsText)
        .method("buy", &DictionaryBuy::buy)
        .method("guanbtn", &DictionaryBuy::guanbtn);
}

bool DictionaryBuy::hasDefinition(const std::string& text) { return DictionaryValue::getV(text) != nullptr; }

bool DictionaryBuy::bought(const std::string& text) {
    loadBought();
    return std::find(hasbuy.begin(), hasbuy.end(), text) != hasbuy.end();
}

void DictionaryBuy::Save(const std::optional<std::string>& text) {
    loadBought();
    // bought() keeps a word from being added twice, so the list and the stored text grow together.
    if (!text || bought(*text)) return;
    hasbuy.push_back(*text);
    *buystr += "," + *text;
    Prefs::setString(kBoughtKey, *buystr);
}

// The number of hidden letters alone selects the price; the word itself plays no part.
int DictionaryBuy::price(int hidden) {
    const core::NewCelue* celue = core::NewCelue::single;
    return celue ? celue->GetDefinition(hidden) : core::NewCelue::kDefaultDefinitionPrice;
}

void DictionaryBuy::Open(const std::string& text, const std::optional<std::vector<int>>& hidden) {
    if (!hasDefinition(text)) {
        platform::Log::info("DictionaryBuy: \"" + text + "\" has no definition; nothing is offered");
        return;
    }
    if (!hidden) {
        Save(text);
        DictionaryPanl::Open(text, finishnum);
        return;
    }
    // Checked before the pending word is set, so reopening a bought word leaves the statics as
    // they were.
    if (bought(text)) {
        DictionaryPanl::Open(text, *hidden);
        return;
    }
    // Both statics must be set before the popup is created, because its start() reads them.
    word = text;
    finishnum = *hidden;
    CreatPopupForName(kTemplate, 0, true);
}

void DictionaryBuy::FreeBuy() {
    if (!hasDefinition(word)) {
        platform::Log::warning("DictionaryBuy: the video's word \"" + word + "\" has no definition; nothing is recorded");
        return;
    }
    Save(word);
}

void DictionaryBuy::OpenDicPanel() { DictionaryPanl::Open(word, finishnum); }

void DictionaryBuy::onEnable() {
    nowPopup(this);
    resetClose();
}

void DictionaryBuy::start() {
    if (platform::Text* question = buyTipsText.get())
        question->setText("Do you want to see the definition of \"" + DictionaryPanl::shownWord(word, finishnum) + "\"?");
    Prefs::setInt(kSeenKey, 1);
    Prefs::setInt(kOpenedKey, Prefs::getInt(kOpenedKey) + 1);
    const int hidden = int(finishnum.size());
    cost = price(hidden);
    type = hidden > 0 ? 1 : 0;
    // The same rule as in buy(): a free use applies only with no letters hidden. Two hidden
    // letters cost coins even if free uses remain, and exactly one of the two labels is shown.
    const bool paid = type == 1 || Prefs::getInt(kFreeUsesKey) <= 0;
    if (platform::Text* label = coin.get()) {
        label->setText(std::to_string(cost));
        label->gameObject().setActive(paid);
    }
    if (platform::Text* label = luck.get()) {
        label->setText("x 1");
        label->gameObject().setActive(!paid);
    }
}

void DictionaryBuy::buy() {
    // Stops a further tap during the close from charging again.
    if (isClosing()) return;
    // A word without a definition must not send the player to the shop for nothing.
    if (!hasDefinition(word)) {
        guan(kThenNothing);
        return;
    }
    // Read again at the tap, so the choice between coins and a free use follows the stored count
    // at that moment.
    const int free = Prefs::getInt(kFreeUsesKey);
    const bool paid = free <= 0 || type == 1;
    if (paid && core::scjinbi::coin() < cost) {
        guan(kThenShop);
        return;
    }
    // The charge can still be refused after the balance check; the shop then opens and no word is
    // recorded.
    if (paid && !core::scjinbi::bucAddcoin(-cost)) {
        guan(kThenShop);
        return;
    }
    if (!paid) Prefs::setInt(kFreeUsesKey, free - 1);
    // Reached only once the coins or the free use have been taken.
    Save(word);
    guan(kThenPanel);
}

void DictionaryBuy::guan(int reason) {
    // The first close wins: a later tap or back key cannot replace the reason already set.
    if (!beginClose()) return;
    seam::playsound(kClickSound);
    backtype = reason;
    // Only a plain close is turned into the video offer, and only for a fully found word with a
    // definition. The reason is settled before backAction, since callback() chooses the next step
    // from it.
    if (reason == kThenNothing && finishnum.empty() && hasDefinition(word) && seam::AD_Hascash(false)) backtype = kThenVideo;
    backAction(gameObject(), 0);
}

void DictionaryBuy::callback() {
    core::ShareClass::zhepanlset(false);
    switch (backtype) {
    case kThenPanel:
        DictionaryPanl::Open(word, finishnum);
        services::StasticsReporter::reportDicWord(word, type, int(hasbuy.size()) - 1);
        return;
    case kThenShop: rewards::shangcParent::shangcbtn(0); return;
    case kThenVideo: rewards::VideoWatchGetJieShi::Open(word, finishnum); return;
    default: return;
    }
}

} // namespace wordwheel
