/*
 * Fills one pack tile from its pack index and reacts to its tap. init compares the index with
 * ShareClass::Pack and hands over to one of three methods, each of which sets the parts its state
 * needs. selectPage later writes the tile's own index to the same Pack, so Pack means the frontier
 * pack while tiles are filled and the chosen pack after a tap.
 */
#include "wordwheel_front/theme_pL.hpp"

#include "core/LanguageService.hpp"
#include "core/ShareClass.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "wordwheel_front/ListShine.hpp"
#include "wordwheel_front/PackListLayout.hpp"
#include "wordwheel_front/Seams.hpp"

namespace wordwheel_front {

using core::ShareClass;

namespace {

/// A locked tile's title and word-length colours.
constexpr platform::Color kLockedTitle{0.6509804f, 0.47843137f, 0.22352941f, 1};
constexpr platform::Color kLockedLetters{0.8509804f, 0.8509804f, 0.8509804f, 1};
/// Size of the rectangle behind the frontier pack's progress.
constexpr float kProgressBackSize = 120;
/// The sibling index the shine takes under the frontier tile.
constexpr int kShineIndex = 2;

void setText(platform::Text* text, std::string value) {
    if (text) text->setText(std::move(value));
}

/// The longest word of a pack; 0 for a pack the wheel sizes do not reach.
int maxLetter(int pack) {
    const auto& widest = ShareClass::Maxletter;
    return pack >= 0 && std::size_t(pack) < widest.size() ? widest[std::size_t(pack)] : 0;
}

} // namespace

void theme_pL::bind(platform::TypeBuilder<theme_pL>& b) {
    b.field("title", &theme_pL::title)
        .field("guige", &theme_pL::guige)
        .field("guanka", &theme_pL::guanka)
        .field("sheng", &theme_pL::sheng)
        .field("shengspr", &theme_pL::shengspr)
        .field("guank", &theme_pL::guank)
        .field("gkspr", &theme_pL::gkspr)
        .field("gbtn", &theme_pL::gbtn)
        .field("ztai", &theme_pL::ztai)
        .field("ztspr", &theme_pL::ztspr)
        .field("finish", &theme_pL::finish)
        .field("finishdi", &theme_pL::finishdi)
        .method("selectPage", &theme_pL::selectPage);
}

void theme_pL::init(int page) {
    _page = page;
    setText(title.get(), seam::ReadChapter_packname(page));
    const std::string letters = core::LanguageService::Instance().GetStringByKey("Letter Max", "");
    setText(guige.get(), std::to_string(maxLetter(page)) + " " + letters);
    // Pack must hold the frontier pack here; theme_pageControl calls packNow(-1) in awake for
    // this, before start makes the pages.
    switch (PackListLayout::tileState(page, ShareClass::Pack)) {
    case PackTileState::Current: showCurrent_(); break;
    case PackTileState::Finished: showFinished_(); break;
    case PackTileState::Locked: showLocked_(); break;
    }
}

void theme_pL::showCurrent_() {
    if (ztai) {
        ztai->setSprite(ztspr);
        ztai->gameObject().setActive(true);
    }
    const auto [first, count] = seam::ReadChapter_packValue(_page);
    if (guanka) {
        // Progress is read from the store; ShareClass::guan would not do here, since a tapped
        // level row overwrites it with its own index.
        guanka->setText(PackListLayout::progressText(platform::Prefs::getInt(ShareClass::FINISHNUM()), first, count));
        guanka->gameObject().setActive(true);
    }
    if (finishdi) finishdi->transform().setSize({kProgressBackSize, kProgressBackSize});
    ListShine::moveUnder(gameObject(), kShineIndex);
}

void theme_pL::showFinished_() {
    if (ztai) ztai->gameObject().setActive(false);
    if (finish) {
        // finspr is shared by the tiles and filled by theme_pageControl::awake, so it is there
        // before start makes the pages.
        finish->setSprite(finspr);
        finish->gameObject().setActive(true);
    }
}

void theme_pL::showLocked_() {
    // The child is found by its name, so renaming it in the tile template would leave it showing
    // on locked tiles.
    if (platform::GameObject* shade = gameObject().findChild("ying")) shade->setActive(false);
    // This is what keeps a locked pack closed: selectPage does not look at the tile's state
    // itself.
    if (gbtn) gbtn->setInteractable(false);
    if (guank) guank->setSprite(gkspr);
    if (sheng) sheng->setSprite(shengspr);
    if (title) title->setColor(kLockedTitle);
    if (guige) guige->setColor(kLockedLetters);
}

void theme_pL::selectPage() {
    seam::PlaySound_playsound(0);
    // theme_Guan takes the pack to list from Pack, so it has to be set before the scene is loaded.
    ShareClass::Pack = _page;
    platform::SceneManager::load(kLevelScene);
}

} // namespace wordwheel_front
