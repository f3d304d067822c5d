/*
 * Builds one page per word of the solved level, turns between them and closes the pager. Arrow
 * clicks and swipes both end in indexchange(), which moves type, the page number that the arrows,
 * the label and the visible page follow. The static f links presses to releases: a button press
 * sets it, and update() then drops the next release instead of judging it as a swipe. guan()
 * starts the closing, and callback() finishes the animated one.
 */
#include "wordwheel/LevelDictionaryPanel.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/input/Input.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "wordwheel/DictionaryBuy.hpp"
#include "wordwheel/DictionaryPanl.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/LevelDicBtnEvent.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/WidgetSteps.hpp"
#include "wordwheel/finishparent.hpp"

#include <cmath>
#include <utility>

namespace wordwheel {
namespace {

constexpr int kClickSound = 0;

} // namespace

void LevelDicBtnEvent::onPointerDown(platform::PointerEventData&) { LevelDictionaryPanel::f = true; }

void LevelDictionaryPanel::bind(platform::TypeBuilder<LevelDictionaryPanel>& t) {
    t.field("DicPanel", &LevelDictionaryPanel::DicPanel)
        .field("DicContent", &LevelDictionaryPanel::DicContent)
        .field("dicItem", &LevelDictionaryPanel::dicItem)
        .field("indexPage", &LevelDictionaryPanel::indexPage)
        .field("context", &LevelDictionaryPanel::context)
        .field("leftbtn", &LevelDictionaryPanel::leftbtn)
        .field("rightbtn", &LevelDictionaryPanel::rightbtn)
        .method("Buttonadd", &LevelDictionaryPanel::Buttonadd)
        .method("guanbtn", &LevelDictionaryPanel::guanbtn);
}

void LevelDictionaryPanel::Open() { CreatPopupForName(kTemplate, 0, false); }

const std::string& LevelDictionaryPanel::pageWord(int page) const {
    static const std::string none;
    return page >= 0 && std::size_t(page) < words_.size() ? words_[std::size_t(page)] : none;
}

// A drag turns only when it goes further sideways than up or down. From (500, 300) to (380, 340)
// that is 120 against 40, and the leftward move gives 1, the next page. A tap without movement
// compares 0 with 0 and gives 0.
int LevelDictionaryPanel::swipeTurn(platform::Vec2 from, platform::Vec2 to) {
    const float across = std::abs(to.x - from.x);
    if (std::abs(to.y - from.y) >= across) return 0;
    return from.x < to.x ? -1 : 1;
}

void LevelDictionaryPanel::onEnable() {
    nowPopup(this);
    resetClose();
}

void LevelDictionaryPanel::start() {
    Instence = platform::Ref<LevelDictionaryPanel>(this);
    DictionaryPanl::IsLevelFinish = true;
    GameScene* board = GameScene::single.get();
    words_ = board ? board->getvstrFLevelDic() : std::vector<std::string>{};
    wordlistlength = int(words_.size());
    type = 0;
    if (platform::GameObject* pages = DicContent.get(); pages && dicItem)
        for (int i = 0; i < wordlistlength; ++i) {
            platform::GameObject* page = platform::instantiate(*dicItem, pages);
            // Page 2 sits at 1600 and comes into the window once indexchange() has moved the strip
            // to -1600.
            if (page) page->transform().setAnchoredPosition({float(i) * kPageWidth, 0});
        }
    buystr = platform::Prefs::getString(DictionaryBuy::kBoughtKey);
    hasbuy = DictionaryBuy::boughtList(buystr);
    showPages_(0, 0);
    showPlace_();
    if (platform::GameObject* window = DicPanel.get()) appearAction(*window, 0);
}

void LevelDictionaryPanel::showPlace_() {
    show(rightbtn, type < wordlistlength - 1);
    show(leftbtn, type > 0);
    if (platform::Text* label = indexPage.get()) label->setText(std::to_string(type + 1) + "/" + std::to_string(wordlistlength));
}

void LevelDictionaryPanel::showPages_(int from, int to) {
    // Nothing clips the strip to the window: only the pages on their way show.
    platform::GameObject* pages = DicContent.get();
    // The child index is taken as the page number, so the children must keep the order in which
    // start() adds them.
    for (int i = 0; pages && i < pages->childCount(); ++i) {
        auto* group = pages->child(i)->getComponent<platform::CanvasGroup>();
        if (!group) continue;
        const bool shown = i == from || i == to;
        group->setAlpha(shown ? 1 : 0);
        group->setBlocksRaycasts(shown);
    }
}

void LevelDictionaryPanel::update() {
    using platform::Input;
    if (isClosing()) return;
    if (Input::getMouseButtonDown(0)) pressedAt_ = Input::mousePosition();
    if (!Input::getMouseButtonUp(0)) return;
    // Reading and clearing the mark together makes it cover a single release; left set, it would
    // swallow the next swipe too.
    if (std::exchange(f, false)) return;
    if (const int turn = swipeTurn(pressedAt_, Input::mousePosition())) indexchange(turn);
}

void LevelDictionaryPanel::Buttonadd(int n) {
    indexchange(n);
    f = true;
    seam::playsound(kClickSound);
}

void LevelDictionaryPanel::indexchange(int n) {
    type += n;
    // With 5 pages, a step of 1 from page 4 gives 5 and is set back to 4, and nothing is animated.
    if (type < 0 || type > wordlistlength - 1) {
        type = type > wordlistlength - 1 ? wordlistlength - 1 : 0;
        return;
    }
    platform::GameObject* strip = context.get();
    if (!strip) {
        showPlace_();
        return;
    }
    const platform::Ref<LevelDictionaryPanel> self(this);
    // type has already moved, so type - n is the page being left, and both show while the strip
    // slides. The handler reads type when the slide ends, so it shows the page that is current by
    // then.
    showPages_(type - n, type);
    platform::Tweens::anchorMoveX(*strip, float(type) * -kPageWidth, kTurnSeconds)->onComplete([self] {
        if (LevelDictionaryPanel* pager = self.get()) {
            pager->showPages_(pager->type, pager->type);
            pager->showPlace_();
        }
    });
}

void LevelDictionaryPanel::guan(int how) {
    if (!beginClose()) return;
    seam::playsound(kClickSound);
    if (auto* image = gameObject().getComponent<platform::Image>()) image->setColor({0, 0, 0, 0});
    // No closing animation starts here, so IsLevelFinish is lowered on the spot. currentBuyword
    // stays set, unlike in callback(), and outlives this close.
    if (how == kCloseAtOnce) {
        gameObject().setActive(false);
        DictionaryPanl::IsLevelFinish = false;
        return;
    }
    backAction(gameObject(), 0);
    if (finishparent* popup = finishparent::Instance.get()) popup->ShowDownFinishPs();
}

void LevelDictionaryPanel::callback() {
    // The level-complete popup stays under the dim panel: only the pager goes.
    gameObject().setActive(false);
    DictionaryPanl::IsLevelFinish = false;
    currentBuyword.clear();
}

} // namespace wordwheel
