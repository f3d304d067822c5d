/*
 * Fills one level row by comparing its index with ShareClass::guan, and opens the board when the
 * row is tapped. The resulting state decides the picture, the text colour and whether the button
 * reacts. init relies on guan and passspr being set beforehand, which theme_Guan does in start and
 * awake.
 */
#include "wordwheel_front/theme_gL.hpp"

#include "core/LanguageService.hpp"
#include "core/ShareClass.hpp"
#include "core/TransitionCtrl.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "wordwheel_front/LevelListLayout.hpp"
#include "wordwheel_front/ListShine.hpp"
#include "wordwheel_front/Seams.hpp"

#include <utility>

namespace wordwheel_front {

using core::ShareClass;

namespace {

/// A locked row's text colour.
constexpr platform::Color kLockedText{0.5f, 0.5f, 0.5f, 1};
/// fsprite entries.
constexpr std::size_t kCurrentSprite = 0, kFinishedSprite = 1;

} // namespace

void theme_gL::bind(platform::TypeBuilder<theme_gL>& b) {
    b.field("levelT", &theme_gL::levelT)
        .field("fzhuangtai", &theme_gL::fzhuangtai)
        .field("PassedIm", &theme_gL::PassedIm)
        .field("xian", &theme_gL::xian)
        .field("fsprite", &theme_gL::fsprite)
        .method("ToGame", &theme_gL::ToGame);
}

void theme_gL::init(int num) {
    guannum = num;
    const std::string level = core::LanguageService::Instance().GetStringByKey("Level", "");
    // num counts from 0 and the text from 1: index 11 reads as 12.
    if (levelT) levelT->setText(platform::Unicode::toUpper(level) + std::to_string(num + 1));
    switch (LevelListLayout::rowState(num, ShareClass::guan)) {
    case LevelRowState::Current:
        ListShine::moveUnder(gameObject(), kShineIndex);
        showState_(kCurrentSprite);
        setTappable_(true);
        break;
    case LevelRowState::Finished:
        // The other two states leave PassedIm alone, so there it keeps the visibility set in the
        // row template.
        if (PassedIm) {
            PassedIm->setSprite(passspr);
            PassedIm->gameObject().setActive(true);
        }
        showState_(kFinishedSprite);
        setTappable_(true);
        break;
    case LevelRowState::Locked:
        if (levelT) levelT->setColor(kLockedText);
        // Whatever the row template says, a level past the first unfinished one is not played.
        setTappable_(false);
        break;
    }
}

void theme_gL::showState_(std::size_t sprite) {
    if (fzhuangtai && sprite < fsprite.size()) fzhuangtai->setSprite(fsprite[sprite]);
}

void theme_gL::setTappable_(bool on) {
    if (auto* button = gameObject().getComponent<platform::Button>()) button->setInteractable(on);
}

void theme_gL::ToGame() {
    // leaving is shared by the rows, so after one tap a second row cannot change guan while the
    // board loads.
    if (std::exchange(leaving, true)) return;
    seam::PlaySound_playsound(0);
    // From here guan means the chosen level, not the first unfinished one; theme_Guan::start sets
    // it from the store again.
    ShareClass::guan = guannum;
    core::TransitionCtrl::changeScene(kBoardScene);
}

} // namespace wordwheel_front
