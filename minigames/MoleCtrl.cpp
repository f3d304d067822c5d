/*
 * Moves one mole through its round with chained tweens: Init sinks it, the end of the drop swaps
 * in the new word and starts the rise, and the end of the rise opens the board for hits. A click
 * closes the board again through the flag all moles share, plays the hammer and effects, and tells
 * the controller, whose next deal comes back to Init. The image itself drops and rises while its
 * parent bobs, so the two movements do not disturb each other.
 */
#include "minigames/MoleCtrl.hpp"

#include "minigames/MoleAttackControl.hpp"
#include "platform/engine/Log.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/CanvasGroup.hpp"

#include <algorithm>
#include <cctype>

namespace minigames {
namespace {

using platform::Ease;
using platform::GameObject;
using platform::Tweens;

/// Timings of a mole's round and hit, in seconds.
constexpr float kDropSeconds = 0.3f;
constexpr float kRiseDelay = 0.2f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kMarkOutSeconds = 0.3f;
constexpr float kSwingSeconds = 0.2f;
constexpr float kSwingHold = 0.3f;
constexpr float kSwingBackSeconds = 0.5f;
constexpr float kGuideSwingDelay = 1;
constexpr float kGuideSwingSeconds = 1;
constexpr float kScoreFloatSeconds = 1.5f;
/// Anchored y the floating score starts from.
constexpr float kScoreStartY = 200;

/// The sprite at an index, or null when the list is short (logged).
platform::SpriteRef spriteAt(const std::vector<platform::SpriteRef>& sprites, int index, const char* list) {
    if (index < int(sprites.size())) return sprites[std::size_t(index)];
    platform::Log::warning(std::string("MoleCtrl: ") + list + " has no sprite " + std::to_string(index));
    return nullptr;
}

/// The engine has no masks: the mole fades while it sinks below its hole and shows again as it rises.
platform::TweenRef fadeMole(GameObject& mole, float alpha, float seconds) {
    // Without a CanvasGroup there is no fade and the result is null, so callers check it before
    // chaining.
    auto* group = mole.getComponent<platform::CanvasGroup>();
    if (!group) return nullptr;
    return Tweens::to<float>(group, [group] { return group->alpha(); }, [group](float a) { group->setAlpha(a); }, alpha,
                             seconds);
}

std::string upper(std::string word) {
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return word;
}

} // namespace

void MoleCtrl::bind(platform::TypeBuilder<MoleCtrl>& b) {
    b.field("MAC", &MoleCtrl::MAC)
        .field("WordText", &MoleCtrl::WordText)
        .field("Hammer", &MoleCtrl::Hammer)
        .field("HammerShadow", &MoleCtrl::HammerShadow)
        .field("MoleImg", &MoleCtrl::MoleImg)
        .field("MoleSprites", &MoleCtrl::MoleSprites)
        .field("AddScoreText", &MoleCtrl::AddScoreText)
        .field("AddScoreRt", &MoleCtrl::AddScoreRt)
        .field("Result", &MoleCtrl::Result)
        .field("ResultSprite", &MoleCtrl::ResultSprite)
        .field("AttackEffect", &MoleCtrl::AttackEffect)
        .method("OnMoleBtnClick", &MoleCtrl::OnMoleBtnClick);
}

void MoleCtrl::awake() {
    platform::Image* image = MoleImg.get();
    MoleRt = image ? &image->gameObject() : nullptr;
    MoleMaskRt = image ? image->gameObject().parent() : nullptr;
    // The rest heights are read before PlayFloat sets the parent moving; later they would catch it
    // somewhere mid-bob.
    if (GameObject* mask = MoleMaskRt.get()) floatRest_ = mask->transform().anchoredPosition().y;
    if (GameObject* rect = AddScoreRt.get()) scoreRest_ = rect->transform().anchoredPosition().y;
    PlayFloat();
}

// Puts the parent back at its rest height before bobbing again. With a rest of -250, for example,
// it swings between -250 and -270; starting from wherever a pause left it, say -260, would halve
// the swing.
void MoleCtrl::PlayFloat() {
    GameObject* mask = MoleMaskRt.get();
    if (!mask) return;
    if (float_) float_->kill();
    platform::Vec2 rest = mask->transform().anchoredPosition();
    rest.y = floatRest_;
    mask->transform().setAnchoredPosition(rest);
    float_ = Tweens::anchorMoveY(*mask, kBobY, kBobSeconds);
    float_->setEase(Ease::Linear).setLoops(-1, platform::LoopType::Yoyo);
}

void MoleCtrl::PauseFloat() {
    if (float_) float_->pause();
}

void MoleCtrl::Init(const std::string& word, bool wrong) {
    if (platform::Image* mark = Result.get(); mark && mark->gameObject().activeSelf()) {
        GameObject* shown = &mark->gameObject();
        Tweens::scale(*shown, 0.0f, kMarkOutSeconds)->onComplete([shown] { shown->setActive(false); });
    }
    isWrong = wrong;
    up_ = false;
    GameObject* mole = MoleRt.get();
    if (!mole) return;
    // Ends a rise that is still under way, whose completion would otherwise mark the mole as up
    // and open the board too early.
    Tweens::kill(mole);
    fadeMole(*mole, 0, kDropSeconds);
    // The word and the normal sprite change at the bottom of the drop, where the mole has faded
    // out. The word is captured by value, because the caller's round no longer exists when the
    // drop ends.
    Tweens::anchorMoveY(*mole, kDownY, kDropSeconds)->onComplete([this, mole, word] {
        Word = word;
        if (platform::Text* text = WordText.get()) text->setText(upper(word));
        if (platform::Image* image = MoleImg.get()) image->setSprite(spriteAt(MoleSprites, 0, "MoleSprites"));
        PlayFloat();
        if (platform::TweenRef fade = fadeMole(*mole, 1, kRiseSeconds)) fade->setDelay(kRiseDelay);
        Tweens::anchorMoveY(*mole, kUpY, kRiseSeconds)
            ->setDelay(kRiseDelay)
            .setEase(Ease::OutBack)
            .onComplete([this] {
                // Moles dealt together rise with the same timing, so the first to finish can open
                // the board for all of them, 1 second after Init.
                up_ = true;
                isSelected() = false;
            });
    });
}

// Sinks the mole with no follow-up, so it stays down until the next Init. The shared hit flag is
// not touched, which keeps the board closed while the fifth mole joins.
void MoleCtrl::Hide() {
    up_ = false;
    if (platform::Image* mark = Result.get()) mark->gameObject().setActive(false);
    GameObject* mole = MoleRt.get();
    if (!mole) return;
    Tweens::kill(mole);
    fadeMole(*mole, 0, kDropSeconds);
    Tweens::anchorMoveY(*mole, kDownY, kDropSeconds);
}

void MoleCtrl::OnMoleBtnClick() {
    if (isSelected()) return;
    // Set before anything else happens, so a second click on this or another mole is ignored until
    // a rise clears the flag.
    isSelected() = true;
    swing(Hammer.get());
    swing(HammerShadow.get());
    PauseFloat();
    if (platform::Image* mark = Result.get()) {
        mark->gameObject().setActive(true);
        mark->transform().setLocalScale({1, 1, 1});
    }
    for (const auto& effect : AttackEffect)
        if (effect) effect->play();
    MoleAttackControl* game = MAC.get();
    // isWrong describes the word, not the hit: striking the misspelled mole is the right answer.
    if (isWrong) {
        if (game) game->Correct(*this);
        showResult(0, 2);
        floatScore();
    } else {
        if (game) game->Mistake(*this);
        showResult(1, 1);
    }
}

void MoleCtrl::showResult(int result, int mole) {
    if (platform::Image* mark = Result.get()) mark->setSprite(spriteAt(ResultSprite, result, "ResultSprite"));
    if (platform::Image* image = MoleImg.get()) image->setSprite(spriteAt(MoleSprites, mole, "MoleSprites"));
}

void MoleCtrl::floatScore() {
    platform::Text* text = AddScoreText.get();
    GameObject* rect = AddScoreRt.get();
    if (!text || !rect) return;
    Tweens::kill(text);
    Tweens::kill(rect);
    // The last fade left the text at alpha 0, so its colour is restored before the next one.
    text->setColor(addColor);
    Tweens::fade(*text, 0, kScoreFloatSeconds);
    platform::Vec2 start = rect->transform().anchoredPosition();
    start.y = kScoreStartY;
    rect->transform().setAnchoredPosition(start);
    Tweens::anchorMoveY(*rect, scoreRest_, kScoreFloatSeconds);
}

// Swings from -45 degrees to 0 in 0.2 seconds, holds for 0.3, returns in 0.5 and then hides the
// hammer, 1 second in all. Killing the hammer's tweens first also ends the guide's endless swing.
void MoleCtrl::swing(GameObject* hammer) {
    if (!hammer) return;
    hammer->setActive(true);
    Tweens::kill(hammer);
    hammer->transform().setLocalEulerAngles({0, 0, kHammerRest});
    platform::TweenRef down = Tweens::rotate(*hammer, {0, 0, 0}, kSwingSeconds);
    down->setEase(Ease::OutBounce);
    platform::TweenRef back = Tweens::rotate(*hammer, {0, 0, kHammerRest}, kSwingBackSeconds);
    back->setEase(Ease::Linear);
    Tweens::sequence()->append(down).appendInterval(kSwingHold).append(back).appendCallback(
        [held = platform::Ref<GameObject>(hammer)] {
            if (held) held->setActive(false);
        });
}

// Loops without end until the player's hit calls swing, which kills it. With the guide's own wait
// of 1 second, the first swing starts 2 seconds after the guide opens.
void MoleCtrl::HammerAnimForGuide() {
    GameObject* hammer = Hammer.get();
    if (!hammer) return;
    hammer->setActive(true);
    Tweens::kill(hammer);
    hammer->transform().setLocalEulerAngles({0, 0, kHammerRest});
    Tweens::rotate(*hammer, {0, 0, 0}, kGuideSwingSeconds)->setDelay(kGuideSwingDelay).setLoops(-1);
}

} // namespace minigames
