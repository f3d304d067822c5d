/*
 * Introduces the weekend quest once and leads into the board. open checks the conditions and the
 * stored key, start writes the text and sets that key, and then Go enters the board or back starts
 * the close, with callback clearing up.
 */
#include "rewards/WeekendYd.hpp"

#include "core/ShareClass.hpp"
#include "platform/formats/TextFormat.hpp"
#include "platform/store/Prefs.hpp"
#include "rewards/Seams.hpp"
#include "rewards/taskInformation.hpp"

namespace rewards {

using core::ShareClass;
using platform::Prefs;

void WeekendYd::bind(platform::TypeBuilder<WeekendYd>& b) {
    b.field("content", &WeekendYd::content).method("Go", &WeekendYd::Go).method("back", &WeekendYd::back);
}

bool WeekendYd::open() {
    taskInformation& store = taskInformation::instance();
    // The stored key is tested for presence, not value, so any value written to it blocks the
    // introduction.
    const bool due = ShareClass::isQuest && ShareClass::languenow == 0 && store.getTaskWeek() >= 0 && store.weekflag() &&
                     !Prefs::hasKey(kShownKey);
    if (!due) return false;
    return openPopupByName(kTemplate);
}

void WeekendYd::onEnable() { nowPopup(this); }

void WeekendYd::start() {
    const int target = taskInformation::instance().getTaskWeek();
    if (content) content->setText(platform::TextFormat::format("Complete {0} levels before Monday 8 am to win the weekend bonus!", target));
    // Written here and not in open, so an introduction that failed to open is not counted as seen.
    Prefs::setInt(kShownKey, 1);
}

void WeekendYd::Go() {
    playsound(0);
    callQuietly(seams().ReadChapter_read);
    callSeam(seams().Theme_start_afterFadeAni, "Theme_start_afterFadeAni", "the board is not entered");
}

void WeekendYd::back() {
    playsound(0);
    backAction(gameObject(), 0);
}

void WeekendYd::callback() {
    gameObject().setActive(false);
    ShareClass::zhepanlset(false);
}

} // namespace rewards
