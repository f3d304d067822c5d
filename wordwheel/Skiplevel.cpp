/*
 * Counts a level's wrong attempts and sells a way past the level once the count hits a threshold.
 * init must run at level set-up before isopen counts anything, because it loads the stored count,
 * computes the thresholds and sets the active flag that isopen checks. isopen then creates the
 * popup, start fills in the price, and the popup ends through buy or guanbtn. The count,
 * thresholds and flag are static, so they outlive any single popup.
 */
#include "wordwheel/Skiplevel.hpp"

#include "core/LanguageService.hpp"
#include "core/NewCelue.hpp"
#include "core/ShareClass.hpp"
#include "platform/engine/Log.hpp"
#include "platform/formats/TextFormat.hpp"
#include "platform/store/Prefs.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/gameCtroP.hpp"

#include <algorithm>

namespace wordwheel {
namespace {

using core::ShareClass;
using platform::Prefs;

constexpr int kClickSound = 0;


} // namespace

void Skiplevel::bind(platform::TypeBuilder<Skiplevel>& t) {
    t.field("textCoin", &Skiplevel::textCoin).field("content", &Skiplevel::content).method("buy", &Skiplevel::buy).method("guanbtn", &Skiplevel::guanbtn);
}

// Factors 1, 0 and 2 with 5 letters and 4 words give 20 and 40, as the zero is dropped. The result
// keeps the order of the factors, which matters because opensAt treats the final entry as special.
std::vector<int> Skiplevel::thresholds(const std::vector<int>& factors, int letters, int words) {
    std::vector<int> counts;
    for (const int factor : factors)
        if (factor > 0) counts.push_back(factor * letters * words);
    return counts;
}

// The count must equal a limit, so passing one does not reopen the offer. With limits 20, 40 and
// 60, a count of 20 opens it with 3 words left but not with 4, while 60 opens it regardless.
bool Skiplevel::opensAt(int count, const std::vector<int>& limits, int openWords) {
    if (limits.empty()) return false;
    if (count == limits.back()) return true;
    return openWords <= kFewWordsLeft && std::find(limits.begin(), limits.end(), count) != limits.end();
}

void Skiplevel::init(int letters, int words) {
    num = Prefs::getInt(gameCtroP::kSkipCountKey);
    active = false;
    // Cleared before the early returns, so a level without an offer keeps no thresholds from the
    // previous one.
    arr.clear();
    const core::NewCelue* celue = core::NewCelue::single;
    if (!celue || !celue->SkipLevelActive(letters)) return;
    if (celue->skipCoin() < 1) {
        platform::Log::warning("Skiplevel: the strategy prices the skip at " + std::to_string(celue->skipCoin()) + "; no skip offer");
        return;
    }
    arr = thresholds(celue->skip().SkipLevelsTimes_Letter_Words_X, letters, words);
    if (arr.empty()) {
        platform::Log::warning("Skiplevel: the strategy gives no skip factor above 0; no skip offer");
        return;
    }
    active = true;
    std::string line = "arr:";
    for (std::size_t i = 0; i < arr.size(); ++i) line += (i ? "," : "") + std::to_string(arr[i]);
    platform::Log::info("Skiplevel: " + line);
    if (auto& testLog = ShareClass::hooks.testLog) testLog(line);
}

void Skiplevel::isopen() {
    if (!active || ShareClass::isDayGame) return;
    // Stored before the threshold test, so the count survives a restart even when no offer opens.
    Prefs::setInt(gameCtroP::kSkipCountKey, ++num);
    const GameScene* board = GameScene::single.get();
    // Without a board the open words count as 0, which lets an early threshold open the offer too.
    if (opensAt(num, arr, board ? board->NotFinish() : 0)) core::tanchuang::CreatPopupForName(kTemplate, 0, true);
}

void Skiplevel::onEnable() {
    nowPopup(this);
    resetClose();
}

void Skiplevel::start() {
    const int price = core::NewCelue::single ? core::NewCelue::single->skipCoin() : 0;
    if (platform::Text* label = textCoin.get()) label->setText(std::to_string(price));
    if (platform::Text* text = content.get())
        text->setText(platform::TextFormat::format(core::LanguageService::Instance().GetStringByKey("SkiplevelContent", "{0}"), price));
}

void Skiplevel::buy() {
    if (isClosing()) return;
    seam::playsound(kClickSound);
    const int price = core::NewCelue::single ? core::NewCelue::single->skipCoin() : 0;
    // A price below 1 stops here before the pay step is reached. Closing begins only after payment
    // succeeds, so a short wallet leaves the offer open for another try.
    if (price < 1 || !GameScene::payOrShop(price)) return;
    beginClose();
    platform::Ref<GameScene> board = GameScene::single;
    // The offer closes first: the next level's set-up may open its own guide over the dim panel.
    gameObject().setActive(false);
    ShareClass::zhepanlset(false);
    if (GameScene* b = board.get()) b->skiplevel();
}

void Skiplevel::guanbtn() {
    // beginClose refuses once closing has begun, so a second tap or back key does nothing.
    if (!beginClose()) return;
    seam::playsound(kClickSound);
    backAction(gameObject(), 0);
}

void Skiplevel::callback() { ShareClass::zhepanlset(false); }

} // namespace wordwheel
