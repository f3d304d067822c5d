#pragma once
// The level-complete panel of the picture game ("MainGame" and "Game3") and of the word-to-emoji
// mode: the controller fills it and switches it on after its win banner; from then on it runs its
// entrance by itself: it pops in, shows the solved answer (the picture game lays it out again
// letter by letter, the word-to-emoji mode shows the phrase with its answer emojis), plays the
// cheer, grows a ten-step progress bar, shows Next (and a watch-video button when a video is
// ready), asks for an interstitial and, on a rewarded tenth step, brings up the reward chest worth
// 20 coins. Next and the back key lead to the next level; closing shrinks the panel away and
// clears what it showed.

#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"

#include <array>
#include <string>
#include <vector>

namespace platform {
class Button;
} // namespace platform

namespace minigames {
class ShowField;
} // namespace minigames

namespace picturegame {

class BoxAnim;

/// The level-complete panel. Main thread only.
class SuccessPanel : public platform::Component {
public:
    /// Coins the reward chest pays.
    static constexpr int kChestCoins = 20;
    /// Coins the watched video's reward popup pays.
    static constexpr int kVideoCoins = 15;
    /// Seconds the buttons wait while the chest is up.
    static constexpr float kChestLock = 4.5f;
    /// Seconds from the chest step to the chest coming up.
    static constexpr float kChestDelay = 0.1f;
    /// Steps of the bar.
    static constexpr int kBarSteps = 10;
    /// Solve seconds up to which the title is "excellent", and "great".
    static constexpr float kExcellentUpTo = 20, kGreatUpTo = 60;
    /// Seconds between two revealed tiles.
    static constexpr float kRevealGap = 0.1f;
    /// The answer's tile pitches before scaling.
    static constexpr float kPitchX = 112, kPitchY = 117;
    /// Tiles in a row of the revealed answer at most.
    static constexpr int kRowLimit = 9;
    /// Seconds of the close when Next leads on.
    static constexpr float kCloseSeconds = 0.3f;

    /// The names of the title sprites: 0 excellent, 1 great, 2 good.
    static inline const std::array<std::string, 3> kTitleNames{"excellent", "great", "good"};

    /// The bar's steps before and after a win, in tenths.
    struct BarSteps {
        int from = 0; ///< the label's number and the fill's tenths before the win
        int to = 0;   ///< the same after the win
    };

    /// The panel of the picture level on screen, or null.
    static SuccessPanel* current();
    /// A sprite of a language's folder, else the English one, else null (the scene's image stays).
    static platform::SpriteRef languageSprite(const std::string& language, const std::string& path);
    /// The word-to-emoji bar for a bonus count; a win without reward leaves it where it is.
    static BarSteps bonusBar(int bonus, bool reward);

    /// The bar's fill before a win of a level (1 to 50).
    static float barStart(int level);
    /// The bar's fill after that win (1 on a tenth level).
    static float barTarget(int level);
    /// The bar's label's number before the win.
    static int labelStart(int level);
    /// The bar's label's number after the win (10 on a tenth level).
    static int labelEnd(int level);
    /// The bar's label for a number.
    static std::string barLabel(int n);
    /// The row width, in tile slots, of the revealed answer's words.
    static float answerWidth(const std::vector<std::string>& words);
    /// The revealed tiles' scale for a row width.
    static float tileScale(float width);
    /// The title by solve seconds: 0 excellent, 1 great, 2 good.
    static int titleIndex(float seconds);

    /// The progress bar (a filled image).
    platform::Ref<platform::Image> slider;
    /// The bar's label, N of 10.
    platform::Ref<platform::Text> text;
    /// Parent of the revealed answer's tiles and stars.
    platform::Ref<platform::GameObject> wordPos;
    /// The Next button (its child image shows the Next sprite).
    platform::Ref<platform::GameObject> next;
    /// The level just solved, 1 to 50 within its package.
    int level = 1;
    /// Its package (kept for the controllers).
    int package = 1;
    /// Whether this win may open the chest.
    bool hasReward = false;
    /// The title image.
    platform::Ref<platform::Image> title;
    /// Where the video reward's coins start.
    platform::Ref<platform::GameObject> cointrans;
    /// The watch-video button's spent look.
    platform::SpriteRef adbtn_x;
    /// The watch-video button's ready look.
    platform::SpriteRef adbtnsprite;
    /// Title sprites: 0 excellent, 1 great, 2 good.
    std::vector<platform::SpriteRef> titles;
    /// The cheer played when the title punches.
    platform::AudioClipRef sound;
    /// Template of the star left on each revealed tile.
    platform::TemplateRef star;
    /// The word-to-emoji answer row.
    platform::Ref<minigames::ShowField> showField;
    /// Next beside the watch-video button.
    platform::SpriteRef nextbtn_x;
    /// Next standing alone.
    platform::SpriteRef nextbtn;
    /// Two decorations that squash and stretch.
    platform::Ref<platform::GameObject> lama1, lama2;
    /// A light ray that turns.
    platform::Ref<platform::GameObject> lighting;
    /// Current squash factor of the decorations.
    float x = 1;
    /// Phase of the squash cycle.
    float t = 0;
    /// Template of the reward popup shown after a watched video.
    platform::TemplateRef rewardpanel;
    /// Template of the dim mask laid behind that popup.
    platform::TemplateRef mask;
    /// The watch-video button.
    platform::Ref<platform::GameObject> adbtn;
    /// The reward chest.
    platform::Ref<BoxAnim> boxAnim;

    /// Loads the title and Next sprites of a language, each with its English fallback.
    void onLanguageChanged(const std::string& type);
    /// Scales the panel away in t seconds, then clears the answer and hides the panel.
    void CloseSuccess(float seconds);
    /// The watch-video button: asks for a video, spends the button and reports the start.
    void OnAdClick();
    /// Spends the watch-video button for this showing.
    void ChangeBtn();
    /// The watched video paid: the reward popup whose button credits 15 coins.
    void RewardPanelIn();
    /// Puts the panel's fields and shows it for a won level.
    void Show(int wonLevel, int wonPackage, bool reward);
    /// Starts the word-to-emoji sequence.
    void OpenByModeWordEmoji();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<SuccessPanel>& t);

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
    void onDestroy() override;

private:
    platform::Routine pictureSequence();
    platform::Routine wordEmojiSequence();
    void prepareNext();
    void layer(platform::GameObject* dim, platform::GameObject* coinButton);
    void buildTiles(float scale);
    void popIn(platform::GameObject* dim);
    platform::Routine revealTiles();
    void punchTitle();
    platform::Routine fillBar(float target);
    static bool pictureVideoReady();
    void offerButtons(bool loaded);
    void leadOn();
    platform::Routine chestStep();
    platform::Routine getcoin(platform::Ref<platform::GameObject> popup, platform::Ref<platform::GameObject> maskCopy);
    platform::Routine lamaAnim();
    platform::Routine lightAnim();
    void lockButtons();
    void unlockButtons();
    void setNextSprite(const platform::SpriteRef& sprite);
    void setTappable(platform::GameObject* object, bool on);
    void AddCoin();
    std::vector<platform::Ref<platform::Button>> locked_;
    bool closing_ = false;
    std::vector<platform::Ref<platform::GameObject>> tiles_;
};

} // namespace picturegame
