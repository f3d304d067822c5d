#pragma once
// One mole of the mole-attack game: it drops into its hole, takes a new word and rises again
// each round, bobs while it waits, and takes the player's hit with a hammer swing. Only the first
// hit of a round counts (shared by all moles); the controller then scores or takes a heart.

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ParticleEffect.hpp"
#include "platform/ui/Text.hpp"

#include <string>
#include <vector>

namespace minigames {

class MoleAttackControl;

/// What all moles share, in one resettable block.
struct MoleCtrlState {
    /// Behind `MoleCtrl::isSelected`.
    bool isSelected = false;
};

/// A mole of the mole-attack game.
class MoleCtrl : public platform::Component {
public:
    /// Anchored y of the mole once it has dropped into its hole.
    static constexpr float kDownY = -550;
    /// Anchored y of the mole standing up.
    static constexpr float kUpY = -45;
    /// Anchored y the hole's content bobs down to and back from.
    static constexpr float kBobY = -270;
    /// Seconds of each way of the bob.
    static constexpr float kBobSeconds = 0.5f;
    /// Resting angle of the hammer about z, in degrees.
    static constexpr float kHammerRest = -45;

    /// The controller.
    platform::Ref<MoleAttackControl> MAC;
    /// The word, upper-cased.
    platform::Ref<platform::Text> WordText;
    /// The hammer.
    platform::Ref<platform::GameObject> Hammer;
    /// The hammer's shadow.
    platform::Ref<platform::GameObject> HammerShadow;
    /// The mole.
    platform::Ref<platform::Image> MoleImg;
    /// [0] normal, [1] after a wrong hit, [2] after a right hit.
    std::vector<platform::SpriteRef> MoleSprites;
    /// The floating score.
    platform::Ref<platform::Text> AddScoreText;
    /// The floating score's rectangle.
    platform::Ref<platform::GameObject> AddScoreRt;
    /// The result mark over the mole.
    platform::Ref<platform::Image> Result;
    /// [0] right, [1] wrong.
    std::vector<platform::SpriteRef> ResultSprite;
    /// Played on every hit.
    std::vector<platform::Ref<platform::ParticleEffect>> AttackEffect;
    /// This mole holds the misspelled word.
    bool isWrong = false;
    /// Its word.
    std::string Word;
    /// The mole image's rectangle, which drops and rises (found at wake-up).
    platform::Ref<platform::GameObject> MoleRt;
    /// Its parent, which bobs (found at wake-up).
    platform::Ref<platform::GameObject> MoleMaskRt;
    /// The floating score's colour.
    platform::Color addColor{0.7372549f, 1, 0.2f, 1};

    /// A hit has been made this round (all moles share it).
    static bool& isSelected() { return platform::staticState<MoleCtrlState>().isSelected; }

    /// Drops the mole, gives it the word and raises it again; its rise opens the round for hits.
    void Init(const std::string& word, bool wrong);
    /// Drops the mole into its hole and hides the result mark.
    void Hide();
    /// The player's hit: the first of a round swings the hammer and scores or costs a heart.
    void OnMoleBtnClick();
    /// The guide's hint: the hammer swings towards the mole again and again.
    void HammerAnimForGuide();
    /// Pauses the bobbing.
    void PauseFloat();
    /// Restarts the bobbing.
    void PlayFloat();
    /// Whether the mole stands up with its word (from the end of its rise to its next drop).
    bool isUp() const { return up_; }

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<MoleCtrl>& b);

protected:
    /// Finds the mole image and its parent, and starts the bobbing.
    void awake() override;

private:
    void swing(platform::GameObject* hammer);
    void floatScore();
    void showResult(int result, int mole);

    platform::TweenRef float_;
    float floatRest_ = 0; // where the bob starts from, so that restarts never narrow it
    float scoreRest_ = 0; // where the floating score comes to rest
    bool up_ = false;
};

} // namespace minigames
