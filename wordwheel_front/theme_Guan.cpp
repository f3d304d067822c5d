/*
 * Builds the scrolled level list of the current pack. awake prepares the shared state that the
 * rows read, namely the stamp and the tap flag in theme_gL; start then reads the player's progress
 * into ShareClass::guan, sizes the content and makes the parts, whose theme_gPage components make
 * the rows. That order matters, because a row reads the stamp and guan while it is being filled.
 */
#include "wordwheel_front/theme_Guan.hpp"

#include "core/MySprite.hpp"
#include "core/ShareClass.hpp"
#include "core/TransitionCtrl.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Text.hpp"
#include "wordwheel_front/BackKeyGate.hpp"
#include "wordwheel_front/LevelListLayout.hpp"
#include "wordwheel_front/Seams.hpp"
#include "wordwheel_front/theme_gL.hpp"
#include "wordwheel_front/theme_gPage.hpp"

#include <utility>

namespace wordwheel_front {

using core::ShareClass;

void theme_Guan::bind(platform::TypeBuilder<theme_Guan>& b) {
    b.field("Rect", &theme_Guan::Rect)
        .field("content", &theme_Guan::content)
        .field("gPage", &theme_Guan::gPage)
        .field("zhepanl", &theme_Guan::zhepanl)
        .field("speobj", &theme_Guan::speobj)
        .field("title", &theme_Guan::title)
        .method("back", &theme_Guan::back);
}

void theme_Guan::awake() {
    if (zhepanl) ShareClass::zhepanl(zhepanl.get());
    seam::ReadChapter_read(); // the board's pause popup leads here without the names read
    if (title) title->setText(seam::ReadChapter_packname(ShareClass::Pack));
    // The flag is static and ToGame leaves it true, so without this reset no row would answer a
    // tap when the list is shown again.
    theme_gL::leaving = false;
    theme_gL::passspr = core::MySprite::GetLanguesprite(kStampPrefix + std::to_string(ShareClass::languenow));
    if (core::TransitionCtrl* curtain = core::TransitionCtrl::instance()) curtain->Separat();
}

void theme_Guan::start() {
    // ToGame overwrites guan with the tapped level, so progress is read back from the store before
    // the rows are compared with it.
    ShareClass::guan = platform::Prefs::getInt(ShareClass::FINISHNUM());
    if (!content) {
        platform::Log::error("level list: the scene has no scroll content; no level is shown");
        return;
    }
    const auto [first, count] = seam::ReadChapter_packValue(ShareClass::Pack);
    const LevelParts layout = LevelListLayout::parts(first, count);
    content->transform().setSize({float(LevelListLayout::kWidth), float(layout.height)});
    for (std::size_t part = 0; part < layout.parts.size(); ++part)
        chuangj(layout.parts[part].first, layout.parts[part].rows, int(part));
    // Without Rect the visible height counts as 0; when scrollY gives no position, the content
    // stays where it is.
    const float visible = Rect ? Rect->transform().size().y : 0;
    if (const auto y = LevelListLayout::scrollY(ShareClass::guan, first, count, layout.height, int(visible)))
        content->transform().setAnchoredPosition({0, float(*y)});
}

void theme_Guan::chuangj(int start, int num, int part) {
    platform::GameObject* object = gPage ? platform::instantiate(*gPage, content.get()) : nullptr;
    theme_gPage* page = object ? object->getComponent<theme_gPage>() : nullptr;
    if (!page) {
        platform::Log::error("level list: no part template carrying theme_gPage; part " + std::to_string(part) +
                             " is not shown");
        return;
    }
    object->setName("Part" + std::to_string(part));
    object->transform().setLocalScale({1, 1, 1});
    page->init(start, num, part);
}

void theme_Guan::update() {
    if (BackKeyGate::forScreen()) back();
}

void theme_Guan::back() {
    // Only the first call gets past this line, so a repeated back key neither clicks nor loads the
    // scene again.
    if (std::exchange(leaving_, true)) return;
    seam::PlaySound_playsound(0);
    platform::SceneManager::load(kPackScene);
}

// passspr is static and would otherwise hold the sprite after this screen is gone.
void theme_Guan::onDestroy() { theme_gL::passspr = nullptr; }

} // namespace wordwheel_front
