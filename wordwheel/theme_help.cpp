/*
 * Plays an endless demonstration of a word being swiped. At start the word's letters go onto the
 * keys and both sets of copies, then demo_ runs a table of four strokes, awaiting stroke_ for
 * each. While the hand moves, stroke_ drags the line's last point along and calls showLetter once
 * the hand is close to its target. After each pass reset restores the opening state, so the passes
 * look alike.
 */
#include "wordwheel/theme_help.hpp"

#include "core/LanguageService.hpp"
#include "core/MySprite.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/tween/Tweens.hpp"
#include "wordwheel/WidgetSteps.hpp"

#include <cmath>
#include <functional>

namespace wordwheel {
namespace {

using platform::GameObject;
using platform::Vec2;

constexpr float kBoxHeight = 100;
const Vec2 kRestPlace{-350, 0};

} // namespace

/// One move of the hand: where to, how long, when its letter shows and the pause after it.
struct theme_help::Stroke {
    Vec2 to;                             ///< the hand's end place
    float seconds;                       ///< length of the move
    std::function<bool(Vec2)> reached;   ///< whether the hand has come to the letter
    int letter;                          ///< the letter that then shows
    float boxWidth;                      ///< the preview box's width from then on
    bool anchor;                         ///< whether the line gets a point there
    float pause;                         ///< seconds before the next move starts
};

void theme_help::bind(platform::TypeBuilder<theme_help>& t) {
    t.field("vp", &theme_help::vp)
        .field("value", &theme_help::value)
        .field("key", &theme_help::key)
        .field("value2", &theme_help::value2)
        .field("xian", &theme_help::xian);
}

std::vector<std::string> theme_help::demoLetters(const std::string& word) {
    std::vector<std::string> letters = platform::Unicode::letters(word);
    if (letters.size() > std::size_t(kLetters)) letters.resize(std::size_t(kLetters));
    return letters;
}

void theme_help::start() {
    const std::string word = core::LanguageService::Instance().GetStringByKey(kWordKey, "");
    const std::vector<std::string> letters = demoLetters(word);
    letters_ = int(letters.size());
    if (letters_ < kLetters) platform::Log::warning("help popup: \"" + kWordKey + "\" has " + std::to_string(letters_) + " letters; the demonstration shows those");
    for (int i = 0; i < kLetters; ++i) {
        // For a three-letter word, slot 3 is unused: its key and its further copy are switched
        // off. The preview letters are left alone here, because reset hides them and showLetter
        // reveals them.
        const bool used = i < letters_;
        const platform::SpriteRef picture = used ? core::MySprite::GetScenSprite(letters[std::size_t(i)]) : nullptr;
        for (GameObject* object : {entryOf(key, i), entryOf(value, i)}) {
            if (!object) continue;
            if (auto* image = object->getComponent<platform::Image>(); image && used) image->setSprite(picture);
        }
        if (GameObject* k = entryOf(key, i)) k->setActive(used);
        if (platform::Image* copy = entryOf(value2, i)) {
            copy->gameObject().setActive(used);
            if (used) copy->setSprite(picture);
        }
    }
    // Comes before the routine so that the first pass starts from the same state as the later
    // ones.
    reset();
    startRoutine(demo_());
}

void theme_help::reset() {
    for (const auto& letter : value) {
        if (letter) letter->setActive(false);
    }
    if (GUIBezierPath* line = xian.get()) line->cleanAllAnchorPoints();
    if (vp) vp->setActive(false);
    if (shou) shou->transform().setAnchoredPosition(kRestPlace);
}

void theme_help::showLetter(int index, float boxWidth, bool anchor) {
    if (GameObject* box = vp.get()) {
        box->setActive(true);
        box->transform().setSizeDelta({boxWidth, kBoxHeight});
    }
    // With a three-letter word the fourth stroke still moves the hand and widens the box, but
    // shows no letter.
    if (index < letters_) {
        if (GameObject* letter = entryOf(value, index)) letter->setActive(true);
    }
    if (anchor && xian && shou) {
        const Vec2 at = shou->transform().anchoredPosition();
        xian->addAnchorPoint({at.x, at.y, 0});
    }
}

platform::Routine theme_help::stroke_(const Stroke& stroke) {
    GameObject* hand = shou.get();
    if (!hand) co_return;
    // The reach test stays true over several updates near the target; this flag lets the letter
    // show and the anchor be added once per stroke.
    bool armed = true;
    platform::TweenRef move = platform::Tweens::anchorMove(*hand, stroke.to, stroke.seconds);
    move->onUpdate([this, hand, &stroke, &armed] {
        const Vec2 at = hand->transform().anchoredPosition();
        if (armed && stroke.reached(at)) {
            armed = false;
            showLetter(stroke.letter, stroke.boxWidth, stroke.anchor);
        }
        // Runs after showLetter, so a point just added becomes the one that follows the hand.
        if (xian) xian->updateLastAnchorPoint({at.x, at.y, 0});
    });
    // The update callback holds references to armed and to the stroke in demo_'s table, so this
    // routine must not finish before the tween does.
    co_await platform::waitWhile([move] { return move->isActive(); });
    co_await platform::waitSeconds(stroke.pause);
}

platform::Routine theme_help::demo_() {
    const auto truncated = [](float v) { return int(std::trunc(v)); };
    // The tests allow for updates that do not hit the target exactly: truncation makes -150.7
    // count as -150, and "> 148" holds from 149 on. The last stroke adds no anchor and pauses 1.5
    // seconds, leaving the whole word in view before the reset.
    const Stroke strokes[] = {
        {{-150, 0}, 1, [=](Vec2 p) { return truncated(p.x) == -150; }, 0, 50, true, 0},
        {{150, 0}, 1, [=](Vec2 p) { return truncated(p.x) > 148; }, 1, 130, true, 0},
        {{0, 150}, 1, [=](Vec2 p) { return truncated(p.y) > 148; }, 2, 210, true, 0},
        {{0, -150}, 0.5f, [=](Vec2 p) { return truncated(p.y) < -148; }, 3, 290, false, 1.5f},
    };
    co_await platform::waitSeconds(0.3);
    while (true) {
        if (shou) shou->setActive(true);
        for (const Stroke& stroke : strokes) co_await stroke_(stroke);
        reset();
        // Without a hand the strokes return at once; this wait still suspends every pass, so the
        // endless loop gives way to the frame.
        co_await platform::waitSeconds(2);
    }
}

} // namespace wordwheel
