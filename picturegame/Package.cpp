/*
 * Fills in a package tile from the stored progress and starts that package when tapped. On start
 * it compares its package number with the furthest one reached and takes either the locked or the
 * open path, each overriding parts of a common first state. The language prefixes the stored keys,
 * so each language keeps its own progress. The list must set packagenum before start runs.
 */
#include "picturegame/Package.hpp"

#include "core/CutAnim.hpp"
#include "core/GameData.hpp"
#include "core/PlayerKeyManager.hpp"
#include "core/multiLangConst.hpp"
#include "picturegame/GameControl.hpp"
#include "picturegame/PackageManager.hpp"
#include "picturegame/PictureProgress.hpp"
#include "picturegame/WebPResources.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Button.hpp"

namespace picturegame {
namespace {

using Keys = core::PlayerKeyManager;
using platform::Prefs;

std::string coloured(const std::string& colour, const std::string& text) {
    return "<color=" + colour + ">" + text + "</color>";
}

/// The list's language; the stored one (unknown names read as English) when there is no list.
std::string listLanguage() {
    const PackageManager* list = PackageManager::instance();
    return list ? list->lang : core::GameData::pictureLanguage();
}

} // namespace

void Package::bind(platform::TypeBuilder<Package>& t) {
    t.field("slider", &Package::slider)
        .field("lockimg", &Package::lockimg)
        .field("suolue", &Package::suolue)
        .field("suoluetu", &Package::suoluetu)
        .field("packtxt", &Package::packtxt)
        .field("lvtxt", &Package::lvtxt)
        .field("bg", &Package::bg)
        .field("btn", &Package::btn)
        .field("locked", &Package::locked)
        .field("lockbg", &Package::lockbg)
        .field("packagenum", &Package::packagenum);
    t.method("OnClick", &Package::OnClick);
}

std::string Package::countText(int solved, const std::string& colour) {
    return coloured(colour, std::to_string(solved)) + coloured(kOutOf, "/" + std::to_string(PictureProgress::kLevels));
}

void Package::start() {
    const std::string lang = listLanguage();
    // The stored level is the one to play next, so level 7 means 6 solved.
    const int solved = PictureProgress::packageLevel(lang, packagenum) - 1;
    const int reached = Prefs::getInt(lang + Keys::reachedPackage);
    const std::string title = core::multiLangConst::GetValue(lang, kNamePrefix).value_or(kNamePrefix);
    if (suolue) suolue->setActive(false);
    if (lockimg) lockimg->setActive(false);
    if (lvtxt) lvtxt->setText(countText(solved, kHighlight));
    // With package 3 as the furthest reached, 3 is open and 4 is locked.
    if (packagenum > reached) showLocked(solved, title);
    else showOpen(solved, reached, title);
}

void Package::showLocked(int solved, const std::string& title) {
    if (bg && lockbg) bg->setSprite(lockbg);
    // The lock rests on this button being off; OnClick itself does not check whether the package
    // was reached.
    if (platform::Button* button = btn ? btn->getComponent<platform::Button>() : nullptr) button->setInteractable(false);
    if (slider) slider->setFillAmount(0);
    if (lvtxt) lvtxt->setText(countText(solved, kGreyed));
    if (packtxt) packtxt->setText(coloured(kGreyed, title + std::to_string(packagenum)));
}

void Package::showOpen(int solved, int reached, const std::string& title) {
    if (suoluetu) {
        // A missing picture leaves the frame empty; the tile still opens its package.
        platform::SpriteRef thumbnail = GetPic(listLanguage());
        suoluetu->setSprite(thumbnail);
        // Native size comes from the sprite, so it is applied only when there is one.
        if (thumbnail) suoluetu->setNativeSize();
    }
    if (suolue) suolue->setActive(true);
    if (locked) locked->setActive(false);
    // A package below the furthest reached shows 50/50 and a full bar whatever level is stored for
    // it, so replaying it does not lower the display.
    if (packagenum < reached) {
        if (lvtxt) lvtxt->setText(countText(PictureProgress::kLevels, kGreyed));
        if (slider) slider->setFillAmount(1);
    } else if (slider) {
        // The casts avoid integer division: 6 solved of 50 gives 0.12, where whole numbers would
        // give 0.
        slider->setFillAmount(float(solved) / float(PictureProgress::kLevels));
    }
    if (packtxt) packtxt->setText(coloured(kOpenTitle, title + std::to_string(packagenum)));
}

platform::SpriteRef Package::GetPic(const std::string& lang) const {
    // The object's name is part of the key, so the thumbnail depends on the tile being named as
    // its package's level was stored; renaming the tile changes which level is read.
    const int level = Prefs::getInt(lang + gameObject().name());
    const std::string id = core::GameData::GetTextureID(packagenum, level, lang);
    return id.empty() ? nullptr : WebPResources::GetSprite(id);
}

void Package::OnClick() {
    const std::string lang = listLanguage();
    // Package and level are both stored before the scene load begins, so the level screen finds a
    // matching pair.
    Prefs::setInt(lang + Keys::nowPackage, packagenum);
    Prefs::setInt(lang + Keys::nowLevel, PictureProgress::packageLevel(lang, packagenum));
    core::CutAnim::Load(GameControl::kMainScene);
}

} // namespace picturegame
