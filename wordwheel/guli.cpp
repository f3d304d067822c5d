/*
 * Decides whether a correct word earns praise and runs the praise and bonus pop-ups. The picture
 * is chosen first, then get takes a hidden pop-up from the pool of its kind or builds one, and
 * startmove animates it and puts it back into that pool. The combo and word counters live in
 * ShareClass, so their values are shared beyond this component. A pop-up is out of the pool while
 * it runs, so overlapping praises use separate objects.
 */
#include "wordwheel/guli.hpp"

#include "core/MySprite.hpp"
#include "core/ShareClass.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/guliimage.hpp"

#include <algorithm>
#include <string>

namespace wordwheel {
namespace {

using core::ShareClass;
using platform::Tweens;

constexpr float kPopScale = 1.2f, kPopSeconds = 0.2f, kSettleSeconds = 0.2f, kFadeSeconds = 0.3f;
constexpr float kHoldSeconds = 0.5f, kBonusHoldExtra = 0.3f;
const platform::Vec2 kPopupPosition{0, 60};

std::string language() { return std::to_string(ShareClass::languenow); }

platform::CanvasGroup& faderOf(guliimage& popup) {
    platform::CanvasGroup* fader = popup.getComponent<platform::CanvasGroup>();
    return fader ? *fader : *popup.gameObject().addComponent<platform::CanvasGroup>();
}

void showLettering(guliimage& popup, const std::string& sprite) {
    if (platform::Image* lettering = popup.im.get()) lettering->setSprite(core::MySprite::GetLanguesprite(sprite));
}

} // namespace

void guli::bind(platform::TypeBuilder<guli>& t) {
    t.field("Lnum", &guli::Lnum)
        .field("gpro", &guli::gpro)
        .field("praert", &guli::praert)
        .field("bonspr", &guli::bonspr)
        .method("guliAction", &guli::guliAction)
        .method("bonusguli", &guli::bonusguli);
}

// Returns a picture number, or 0 for no praise, so a 0 inside Lnum would also show nothing.
// Counters advance and the voice starts here, before a pop-up is known to exist.
int guli::praiseNumber_() {
    if (Lnum.empty()) {
        platform::Log::warning("guli on " + gameObject().name() + ": no praise pictures; no praise shown");
        return 0;
    }
    const int last = int(Lnum.size()) - 1;
    // Languages other than 0 get a random picture for every correct word, with no voice and no
    // counter change.
    if (ShareClass::languenow != 0) return Lnum[std::size_t(platform::Random::range(0, last + 1))];
    if (ShareClass::isComboing) {
        ++ShareClass::PlayCombo;
        ShareClass::wordsWhenNoCombo = 0;
        // The combo is raised first, so from 0 the first combo word gives k = 1: sound 12 and the
        // second picture. With six pictures k stops at 5, so longer combos repeat sound 16 and the
        // last picture.
        const int k = std::min(ShareClass::PlayCombo, last);
        seam::playsound(kPraiseSound + k);
        return Lnum[std::size_t(k)];
    }
    // Outside a combo the first two words return 0; the third resets the count and gets the first
    // picture with sound 11.
    if (++ShareClass::wordsWhenNoCombo < kWordsForPraise) return 0;
    ShareClass::wordsWhenNoCombo = 0;
    seam::playsound(kPraiseSound);
    return Lnum.front();
}

void guli::guliAction() {
    const int number = praiseNumber_();
    if (number == 0) return;
    guliimage* popup = get(kPraise);
    if (!popup) return;
    showLettering(*popup, "jiangli" + std::to_string(number) + "-" + language());
    startmove(popup, kPraise);
}

void guli::bonusguli() {
    if (guliimage* popup = get(kBonus)) startmove(popup, kBonus);
}

guliimage* guli::get(int kind) {
    if (kind != kPraise && kind != kBonus) {
        platform::Log::warning("guli: no pop-up kind " + std::to_string(kind));
        return nullptr;
    }
    std::vector<platform::Ref<guliimage>>& pool = beiyArr[std::size_t(kind)];
    // References to destroyed pop-ups are dropped first, so the front entry can be used below.
    std::erase_if(pool, [](const platform::Ref<guliimage>& pooled) { return !pooled; });
    guliimage* popup = nullptr;
    if (pool.empty()) {
        popup = make_(kind);
    } else {
        popup = pool.front().get();
        pool.erase(pool.begin());
    }
    if (!popup) return nullptr;
    // Asked each time, so a pooled pop-up follows a language change.
    if (kind == kBonus) showLettering(*popup, "Game-bonus-" + language());
    popup->gameObject().setActive(true);
    popup->gameObject().setAsLastSibling();
    return popup;
}

guliimage* guli::make_(int kind) {
    platform::GameObject* made = gpro ? platform::instantiate(*gpro, praert.get()) : nullptr;
    guliimage* popup = made ? made->getComponent<guliimage>() : nullptr;
    if (!popup) {
        platform::Log::warning("guli on " + gameObject().name() + ": no pop-up template with a guliimage; no praise shown");
        // The unusable object is removed at once, so failed tries do not pile up under the parent.
        if (made) platform::destroyImmediate(made);
        return nullptr;
    }
    made->transform().setLocalPosition({0, 0, 0});
    made->transform().setLocalScale({1, 1, 1});
    made->transform().setAnchoredPosition(kPopupPosition);
    if (kind == kBonus)
        if (platform::Image* frame = popup->self.get()) frame->setSprite(bonspr);
    return popup;
}

void guli::startmove(guliimage* popup, int kind) {
    if (!popup) return;
    platform::GameObject& object = popup->gameObject();
    platform::CanvasGroup& fader = faderOf(*popup);
    object.transform().setLocalScale({0, 0, 0});
    const platform::Ref<guliimage> held(popup);
    const platform::Ref<guli> self(this);
    platform::TweenRef pop = Tweens::scale(object, kPopScale, kPopSeconds);
    // The settle to normal size runs beside the sequence, during the hold, so it adds no time: a
    // praise takes 0.2 + 0.5 + 0.3 = 1 s and a bonus, whose kind 1 adds 0.3 s, takes 1.3 s.
    pop->onComplete([held] {
        if (!held) return;
        Tweens::scale(held->gameObject(), 1.0f, kSettleSeconds)->onComplete([held] {
            if (held) held->play();
        });
    });
    platform::CanvasGroup* group = &fader;
    platform::TweenRef fade = Tweens::to<float>(group, [group] { return group->alpha(); }, [group](float a) { group->setAlpha(a); },
                                                0.0f, kFadeSeconds);
    platform::SequenceRef run = Tweens::sequence();
    run->append(pop).appendInterval(kHoldSeconds + kBonusHoldExtra * float(kind)).append(fade);
    run->onComplete([held, self, kind, group] {
        if (!held) return;
        // The fade left alpha at 0 and nothing in startmove raises it, so without this a reused
        // pop-up would stay invisible.
        group->setAlpha(1);
        held->gameObject().setActive(false);
        if (self) self->beiyArr[std::size_t(kind)].push_back(held);
    });
}

} // namespace wordwheel
