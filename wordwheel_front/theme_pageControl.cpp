/*
 * Builds the pack list page by page and scrolls it into place. awake reads the chapter names,
 * points Pack at the frontier pack and fetches the stamp; start then sizes the content and creates
 * the pages while Pack still holds that value, since theme_pL::init compares a tile with it. The
 * back key leads to the home scene through the curtain.
 */
#include "wordwheel_front/theme_pageControl.hpp"

#include "core/MySprite.hpp"
#include "core/ShareClass.hpp"
#include "core/TransitionCtrl.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"
#include "wordwheel_front/BackKeyGate.hpp"
#include "wordwheel_front/PackListLayout.hpp"
#include "wordwheel_front/Seams.hpp"
#include "wordwheel_front/theme_pL.hpp"
#include "wordwheel_front/theme_pageP.hpp"

#include <utility>

namespace wordwheel_front {

using core::ShareClass;

void theme_pageControl::bind(platform::TypeBuilder<theme_pageControl>& b) {
    b.field("zhepanl", &theme_pageControl::zhepanl)
        .field("rectS", &theme_pageControl::rectS)
        .field("cont", &theme_pageControl::cont)
        .field("page", &theme_pageControl::page)
        .field("speobj", &theme_pageControl::speobj)
        .method("back", &theme_pageControl::back);
}

void theme_pageControl::awake() {
    // The board and its popups leave the chapter names unread: the tiles need them.
    seam::ReadChapter_read();
    seam::ReadChapter_packNow(-1); // the tiles are stated against the frontier pack
    if (zhepanl) ShareClass::zhepanl(zhepanl.get());
    // The stamp has to be ready before start makes the pages, because a finished tile takes it
    // when it is filled.
    theme_pL::finspr = core::MySprite::GetLanguesprite(kStampPrefix + std::to_string(ShareClass::languenow));
    if (core::TransitionCtrl* curtain = core::TransitionCtrl::instance()) curtain->Separat();
}

void theme_pageControl::start() {
    const int packnum = ShareClass::Packnum();
    const int height = PackListLayout::contentHeight(packnum);
    if (!cont) {
        platform::Log::error("pack list: the scene has no scroll content; no pack is shown");
        return;
    }
    cont->transform().setSize({float(PackListLayout::kWidth), float(height)});
    buildPages_(packnum);
    // The packNow(-1) of awake holds while the pages are built; this call has to follow that and
    // come before scrollY, which reads Pack.
    seam::ReadChapter_packNow(platform::Prefs::getInt(ShareClass::NOWL()));
    const float visible = rectS ? rectS->transform().size().y : 0;
    cont->transform().setAnchoredPosition({0, float(PackListLayout::scrollY(ShareClass::Pack, height, int(visible)))});
}

void theme_pageControl::buildPages_(int packnum) {
    if (!page) {
        platform::Log::error("pack list: the scene has no page template; no pack is shown");
        return;
    }
    for (int num = 0; num < PackListLayout::pageCount(packnum); ++num) {
        platform::GameObject* object = platform::instantiate(*page, cont.get());
        theme_pageP* pageP = object ? object->getComponent<theme_pageP>() : nullptr;
        // Later pages would come from the same template, so the loop ends here instead of
        // repeating the error; pages already made stay.
        if (!pageP) {
            platform::Log::error("pack list: the page template carries no theme_pageP; the list stops at page " +
                                 std::to_string(num));
            return;
        }
        object->setName("Page" + std::to_string(num));
        object->transform().setLocalScale({1, 1, 1});
        pageP->setNum(num);
    }
}

void theme_pageControl::update() {
    if (BackKeyGate::forScreen()) back();
}

void theme_pageControl::back() {
    // The first call sets the flag and later ones stop here, so the key cannot start a second
    // scene change while the first is under way.
    if (std::exchange(leaving_, true)) return;
    seam::PlaySound_playsound(0);
    core::TransitionCtrl::changeScene(kHomeScene);
}

// finspr is static, so it would otherwise keep the sprite referenced after the pack list is gone.
void theme_pageControl::onDestroy() { theme_pL::finspr = nullptr; }

} // namespace wordwheel_front
