/*
 * Fills a banner with weekly progress and slides it into view when that progress lands on a fifth
 * of the target. start must run before MoveAction, because it sets the target, the step and the
 * two heights that MoveAction uses. The last level index shown is kept in Prefs, so the limit on
 * repeats survives a restart.
 */
#include "rewards/WeekendQuest.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Log.hpp"
#include "platform/formats/TextFormat.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"
#include "rewards/taskInformation.hpp"

namespace rewards {

using platform::Prefs;
using platform::TextFormat;
using platform::Tweens;

void WeekendQuest::bind(platform::TypeBuilder<WeekendQuest>& b) {
    b.field("jindutext", &WeekendQuest::jindutext)
        .field("jiduim", &WeekendQuest::jiduim)
        .field("GradeText", &WeekendQuest::GradeText)
        .field("content", &WeekendQuest::content)
        .method("MoveAction", &WeekendQuest::MoveAction);
}

void WeekendQuest::start() {
    // Hidden for players without quests; the banner still reads its values.
    if (!core::ShareClass::isQuest) gameObject().setActive(false);
    taskInformation& store = taskInformation::instance();
    total = store.getTaskWeek();
    if (total <= 0) return;
    if (content) content->setText(TextFormat::format("Complete {0} levels before Monday", total));
    // Integer division drops the remainder: a target of 23 gives steps of 4. Targets from 1 to 4
    // give 0, which barFill and MoveAction check before dividing by it.
    stept = total / 5;
    if (stept == 0) platform::Log::warning("WeekendQuest: a weekend target of " + std::to_string(total) + " has no fifths; the bar stays empty");
    if (jiduim) jiduim->setFillAmount(barFill(store.getWeekLevel()));
    finishy = transform().localPosition().y;
    starty = finishy - kShowDrop;
    if (GradeText) GradeText->setText(TextFormat::format("Lv.{0}", Prefs::getInt(taskInformation::kWeekendQuestsClaimed)));
}

void WeekendQuest::MoveAction() {
    taskInformation& store = taskInformation::instance();
    if (store.getTaskWeek() <= 0) return;
    const int progress = store.getWeekLevel();
    // Progress must be an exact multiple of the step and still below the target. With a target of
    // 20, progress 8 passes and 9 does not; progress 0 passes too.
    if (progress >= total || stept <= 0 || progress % stept != 0) return;
    // Replaying the same or a lower level index shows nothing, even when progress still sits on a
    // fifth.
    if (Prefs::getInt(kShownLevelKey) >= core::ShareClass::guan) return;
    Prefs::setInt(kShownLevelKey, core::ShareClass::guan);
    if (jindutext) jindutext->setText(TextFormat::format("{0}/{1}", progress, total));
    Tweens::localMoveY(gameObject(), starty, 0.3f)->setEase(platform::Ease::OutCubic);
    if (jiduim) Tweens::fillAmount(*jiduim, barFill(progress), 1.0f)->setDelay(0.3f);
    // The slide in ends at 0.3 s and the fill at 1.3 s, so the full picture rests for half a
    // second before the banner returns.
    Tweens::localMoveY(gameObject(), finishy, 0.3f)->setDelay(1.8f);
}

// Whole steps only: with a step of 4, progress 11 gives 2 steps and a fill of 0.4.
float WeekendQuest::barFill(int progress) const { return stept > 0 ? float(progress / stept) * 0.2f : 0.0f; }

} // namespace rewards
