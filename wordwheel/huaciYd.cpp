/*
 * Shows how to swipe the first answer: start matches each letter to a key, lifts those keys and
 * the word's cells onto the guide, and drawLines_ joins the keys with lines while a hand moves
 * along them in a loop. The state left on the board, which is syd, the huacflag of the traced keys
 * and the lifted objects, is taken back in close. start calls close itself when there is no level,
 * and onDisable calls it too.
 */
#include "wordwheel/huaciYd.hpp"

#include "core/LanguageService.hpp"
#include "core/ShareClass.hpp"
#include "platform/engine/Log.hpp"
#include "platform/formats/TextFormat.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"
#include "wordwheel/GameMatch.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/ValueParent.hpp"
#include "wordwheel/gameCtroP.hpp"

#include <cmath>

namespace wordwheel {
namespace {

constexpr float kReferenceHeight = 1920;
constexpr float kHandStep = 1.5f, kHandFade = 0.5f;
constexpr float kDegreesPerRadian = 57.29578f;

platform::Vec2 flat(platform::Vec3 v) { return {v.x, v.y}; }

} // namespace

void huaciYd::bind(platform::TypeBuilder<huaciYd>& b) {
    b.field("xian", &huaciYd::xian).field("length", &huaciYd::length).field("t", &huaciYd::t).field("shou", &huaciYd::shou);
}

void huaciYd::Open() { core::tanchuang::CreatPopupForName(kTemplate, 0, false); }

// Gives one key index per letter, taking the lowest unused match, and -1 where none is left. For
// A, P, P with keys P, A, P the result is 1, 0, 2; with only P, A it is 1, 0, -1.
std::vector<int> huaciYd::guideKeys(const std::vector<std::string>& word, const std::vector<std::string>& keys) {
    std::vector<bool> taken(keys.size(), false);
    std::vector<int> traced;
    for (const std::string& letter : word) {
        int found = -1;
        for (std::size_t k = 0; k < keys.size() && found < 0; ++k)
            if (!taken[k] && keys[k] == letter) found = int(k);
        if (found >= 0) taken[std::size_t(found)] = true;
        traced.push_back(found);
    }
    return traced;
}

std::string huaciYd::leadingLetters(const std::vector<std::string>& word) {
    std::string text;
    // Comparing i + 1 leaves out the last letter and also works for an empty word, where size() -
    // 1 would wrap around.
    for (std::size_t i = 0; i + 1 < word.size(); ++i) text += (i ? "," : "") + ("\"" + word[i] + "\"");
    return text;
}

void huaciYd::onEnable() { nowPopup(this); }

void huaciYd::start() {
    const float height = GameMatch::canvasSize.y > 0 ? GameMatch::canvasSize.y : kReferenceHeight;
    // At height 1920 this is -(960 - 485 - 20) = -455; the first two parts grow with the canvas,
    // the 20 stays fixed.
    transform().setAnchoredPosition({0, -(height * 0.5f + height * -485.0f / kReferenceHeight - 20)});
    GameScene* board = GameScene::single.get();
    if (!board || board->vstr.empty() || board->valuearr.empty()) {
        platform::Log::warning("huaciYd: no level on the board; the swipe guide closes");
        close();
        return;
    }
    const std::vector<std::string> word = platform::Unicode::letters(board->vstr.front());
    std::vector<std::string> letters;
    // A missing key adds an empty string, so positions in letters keep matching keylist.
    for (const platform::Ref<KeyParent>& key : board->keylist) letters.push_back(key ? key->tvalue() : std::string());
    if (t) {
        const std::string pattern = core::LanguageService::Instance().GetStringByKey("HelpYd", "{0} {1} {2}");
        t->setText(platform::TextFormat::format(pattern, leadingLetters(word), word.empty() ? std::string() : word.back(),
                                                board->vstr.front()));
    }
    // Stored only after the level check, so a guide that closes for lack of a level is not
    // recorded here.
    platform::Prefs::setInt(gameCtroP::kSwipeTutorialKey, 1);
    syd = true;
    std::vector<platform::Vec3> points;
    for (const int index : guideKeys(word, letters)) {
        KeyParent* key = index >= 0 ? board->keylist[std::size_t(index)].get() : nullptr;
        if (!key) {
            platform::Log::warning("huaciYd: a letter of \"" + board->vstr.front() + "\" has no key of its own; not traced");
            continue;
        }
        if (key->gameObject().parent() != &gameObject()) lift_.lift(&key->gameObject(), gameObject(), true);
        key->huacflag = true;
        guideList.emplace_back(key);
        // Read after the lift, since lifting can change the parent that the local position is
        // measured from.
        points.push_back(key->transform().localPosition());
    }
    for (ValueParent* cell : board->valuearr.front()) lift_.lift(&cell->gameObject(), gameObject(), false);
    drawLines_(points);
}

void huaciYd::drawLines_(const std::vector<platform::Vec3>& points) {
    platform::GameObject* hand = shou.get();
    if (!hand || points.empty()) return;
    hand->setAsLastSibling();
    hand->transform().setLocalPosition(points.front());
    sAction = platform::Tweens::sequence();
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const platform::Vec2 from = flat(points[k]), to = flat(points[k + 1]);
        if (k < xian.size())
            if (platform::GameObject* line = xian[k].get()) {
                const platform::Vec2 span = to - from;
                line->setActive(true);
                line->transform().setLocalPosition(points[k]);
                // The width is the distance between the keys and length is the thickness: a span
                // of (30, 40) gives width 50, turned by about 53 degrees.
                line->transform().setSizeDelta({span.length(), length});
                line->transform().setLocalEulerAngles({0, 0, std::atan2(span.y, span.x) * kDegreesPerRadian});
            }
        sAction->append(platform::Tweens::localMove(*hand, points[k + 1], kHandStep));
    }
    if (platform::Image* picture = hand->getComponent<platform::Image>()) sAction->append(platform::Tweens::fade(*picture, 0, kHandFade));
    // With three points and a hand picture, two 1.5 s moves and the 0.5 s fade make each round 3.5
    // s.
    sAction->setLoops(-1);
}

void huaciYd::close() {
    // Hiding the object below can lead through onDisable back into close; the flag makes that
    // second call return.
    if (std::exchange(closed_, true)) return;
    syd = false;
    for (const platform::Ref<KeyParent>& key : guideList)
        if (KeyParent* k = key.get()) k->huacflag = false;
    guideList.clear();
    if (sAction) sAction->kill();
    sAction.reset();
    lift_.restore();
    core::ShareClass::zhepanlset(false);
    gameObject().setActive(false);
}

void huaciYd::onDisable() {
    // Hidden with the dim panel by someone else: the board's pieces must not go with the guide.
    close();
    tanchuang::onDisable();
}

} // namespace wordwheel
