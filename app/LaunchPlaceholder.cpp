/*
 * Shows the letter-wheel language, steps it on, opens the board scene and answers the back key.
 * The choice is kept in the preference "language", which start() hands to ShareClass before the
 * label is first drawn.
 */
#include "app/LaunchPlaceholder.hpp"

#include "core/ShareClass.hpp"
#include "core/tanchuang.hpp"
#include "rewards/quitPanl.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel_front/BackKeyGate.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Text.hpp"

namespace app {

using core::ShareClass;

void LaunchPlaceholder::bind(platform::TypeBuilder<LaunchPlaceholder>& t) {
    t.field("languageLabel", &LaunchPlaceholder::languageLabel)
        .method("openWordWheel", &LaunchPlaceholder::openWordWheel)
        .method("nextLanguage", &LaunchPlaceholder::nextLanguage);
}

void LaunchPlaceholder::start() {
    ShareClass::languageNow(platform::Prefs::getInt("language"));
    showLanguage();
}

void LaunchPlaceholder::update() {
    if (!wordwheel_front::BackKeyGate::pressed()) return;
    // The quit popup opens only when routeBackKey() returns false, so one press never does both.
    if (!core::tanchuang::routeBackKey()) rewards::quitPanl::open();
}

void LaunchPlaceholder::openWordWheel() {
    constexpr const char* board = "Game2";
    // Tested before guan is touched, so a missing scene leaves the chosen level as it was.
    if (!platform::SceneManager::exists(board)) {
        platform::Log::warning("launch: the letter-wheel board is not built yet");
        return;
    }
    ShareClass::guan = -1; // the board opens the stored current level
    platform::SceneManager::load(board);
}

void LaunchPlaceholder::nextLanguage() {
    // The remainder wraps the last language to the first: with seventeen, 16 becomes (16 + 1) % 17
    // = 0.
    const int next = (platform::Prefs::getInt("language") + 1) % ShareClass::kLanguageCount;
    platform::Prefs::setInt("language", next);
    // The board plays the stored language: its word lists and progress keys follow the button.
    wordwheel::ReadPuzzle::initLanguage(-1);
    showLanguage();
}

void LaunchPlaceholder::showLanguage() {
    if (languageLabel) languageLabel->setText(ShareClass::Getlanguage());
}

} // namespace app
