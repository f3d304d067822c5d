#pragma once
// The picture game's level screen: it shows the level's picture, lays out the answer slots and
// the 18 letter keys, checks the answer as keys are tapped, plays the win, moves the progress
// keys on, opens the level-complete step and lays out the next level. One sits in "MainGame" (the
// packages of 50 levels a language) and one in "Game3" (the multi-emoji quiz of 100 levels).
// The hints are PictureHints and the board save EmojiBoardSave; the tutorial's check and the
// classes built later (the calendar) are reached through the seams of picturegame/Seams.hpp.

#include "core/GameData.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ParticleEffect.hpp"
#include "platform/ui/Text.hpp"

#include <optional>
#include <string>
#include <vector>

namespace picturegame {

class GameControl;
class Letter;

/// The controller's statics, in one resettable block: process-start values below.
struct GameControlStatics {
    platform::Ref<GameControl> _instance;
};

/// The picture level controller. Main thread only.
class GameControl : public platform::Component {
    static GameControlStatics& statics() { return platform::staticState<GameControlStatics>(); }

public:
    /// The scene "MainGame".
    static inline const std::string kMainScene = "MainGame";
    /// The scene "Game3" (the quiz).
    static inline const std::string kQuizScene = "Game3";
    /// The launch home.
    static inline const std::string kHomeScene = "Start";
    /// The package list.
    static inline const std::string kPackageScene = "Package";
    /// The mode name of the solve clock.
    static inline const std::string kMode = "Duoglyph";
    /// Coins stored at set-up when no wallet is stored.
    static constexpr int kFirstCoins = 200;
    /// The levels at which the rate popup may open.
    static constexpr int kRateLevels[] = {11, 25, 45};
    /// The first global level with an interstitial at its end.
    static constexpr int kFirstInterLevel = 3;
    /// Coins of the assist panel's coin button.
    static constexpr int kTestCoins = 100;
    /// Coins the auto-play adds every frame it gives a hint.
    static constexpr int kAutoPlayCoins = 15;

    /// The controller of the current scene, or null.
    static GameControl* instance() { return statics()._instance.get(); }
    /// Whether the phone's back key went down this frame (Escape stands for it; a build that is no phone has none).
    static bool backKeyDown();

    /// The stored language when the controller woke.
    std::string lang;
    /// The package on screen (1-based).
    int package = 1;
    /// The level within the package (1 to 50).
    int level = 1;
    /// The key letters of the level.
    std::u32string key;
    /// The answer's letters.
    std::u32string sValue;
    /// The answer's words.
    std::vector<std::string> phase;
    /// The picture id.
    std::string textureID;
    /// The left hint's text.
    std::string left;
    /// The right hint's text.
    std::string right;
    /// The wallet as shown on the coin text.
    int totalcoin = 0;
    /// Answer slots.
    int leng = 0;
    /// 1 where a slot holds a letter.
    std::vector<int> valuebook;
    /// True where a slot holds its right letter.
    std::vector<bool> flag;
    /// The slot the next key fills.
    int nowbtn = 0;
    /// Filled slots.
    int count = 0;
    /// The trash hint was used on this board.
    bool hadCleared = false;
    /// The left hint was used on this board.
    bool getLeft = false;
    /// The right hint was used on this board.
    bool getRight = false;
    /// The board save's file (named by language and package).
    std::string savepath;
    /// The rate prompt's stored key for this level.
    std::string ratepath;

    /// The answer-slot tiles.
    std::vector<platform::Ref<Letter>> valuebtn;
    /// The slot plates.
    std::vector<platform::Ref<platform::GameObject>> vpanels;
    /// The key tiles.
    std::vector<platform::Ref<Letter>> keybtn;
    /// The key plates.
    std::vector<platform::Ref<platform::GameObject>> panels;

    /// The tile template (keys and slots).
    platform::TemplateRef keybtnPref;
    /// The key-plate template.
    platform::TemplateRef panelPref;
    /// The slot-plate template.
    platform::TemplateRef vpanelPref;
    /// The rate-popup template.
    platform::TemplateRef ratepanel;
    /// The magnifier hint button.
    platform::Ref<platform::GameObject> hintBtn;
    /// The trash hint button.
    platform::Ref<platform::GameObject> clearbtn;
    /// The left hint button.
    platform::Ref<platform::GameObject> leftbtn;
    /// The right hint button.
    platform::Ref<platform::GameObject> rightbtn;
    /// The picture's image.
    platform::Ref<platform::Image> emoji;
    /// The picture's object.
    platform::Ref<platform::GameObject> pic;
    /// The coin text.
    platform::Ref<platform::Text> cointxt;
    /// The level number shown while the title has no digits of its own.
    platform::Ref<platform::Text> titletxt;
    /// The pause panel.
    platform::Ref<platform::GameObject> pausepanel;
    /// The coin bar's button.
    platform::Ref<platform::GameObject> coinpanel;
    /// The level-complete panel.
    platform::Ref<platform::GameObject> successpanel;
    /// The dim mask (carries PanelMask).
    platform::Ref<platform::GameObject> mask;
    /// The coin shop.
    platform::Ref<platform::GameObject> shoppingPanel;
    /// Layout parent of the keys.
    platform::Ref<platform::GameObject> KeysTrans;
    /// Layout parent of the hint buttons.
    platform::Ref<platform::GameObject> BtnsTrans;
    /// Layout parent of the key plates.
    platform::Ref<platform::GameObject> PanelTrans;
    /// Layout parent of the slots.
    platform::Ref<platform::GameObject> valueTrans;
    /// Layout parent of the slot plates.
    platform::Ref<platform::GameObject> vPanleTrans;
    /// The watch-a-video icon.
    platform::Ref<platform::GameObject> adbtn;
    /// The test-mode assist panel.
    platform::Ref<platform::GameObject> fuzhu;
    /// The win banner.
    platform::Ref<platform::GameObject> bravo;
    /// The win banner's three images.
    std::vector<platform::Ref<platform::Image>> bravoImages;
    /// The win burst.
    platform::Ref<platform::ParticleEffect> salute;
    /// The assist panel's level field.
    platform::Ref<platform::Text> input;
    /// The assist panel's auto-play runs.
    bool testing = false;

    /// Puts the key's letter into the current slot and checks the answer.
    void OnKeyBtnClick(char32_t value, int keynum);
    /// Takes the letter out of a slot and shows its key again.
    void OnValueBtnClick(int keynum, int valuenum);
    /// Whether every slot holds its right letter (a pure query).
    bool isWin() const;
    /// The Next of the level-complete step: calendar check, then the next level or home.
    void NextLevel();
    /// Lays out the level the progress keys name.
    void ResetLevel();
    /// Restarts the level on an empty board.
    void ResumeLevel();
    /// Opens the pause panel.
    void Pause();
    /// Closes the pause panel.
    void ClosePausePanel();
    /// Keeps the solve time and the board and goes to "Start".
    void BackToHome();
    /// Keeps the board and goes to the package list.
    void LoadPackage();
    /// Clears the board save and goes to the package list.
    void CloseSuccess();
    /// Opens or closes the coin shop.
    void Shopping();
    /// Coin bar in front and untappable.
    void ShowCoinPanel();
    /// Coin bar back at its place and tappable.
    void HideCoinPanel();
    /// Pauses or resumes the level.
    void SetPause(bool isPause);
    /// The level-end interstitial from the third global level on.
    void ShowInterAd();
    /// Pops the watch-a-video icon in.
    void ButtonAct();
    /// Hides the watch-a-video icon.
    void ButtonUnact();
    /// The rate prompt at levels 11, 25 and 45 of a package.
    void CheckRate();
    /// The magnifier hint.
    void OnMagnifyingGlassClick();
    /// The magnifier's fill of the current slot (after its purse check).
    void GetHint();
    /// The trash hint.
    void onTrashBinClick();
    /// The trash's clearing of the keys the answer does not need.
    void ClearOthers();
    /// The left hint.
    void ShowLeft();
    /// The right hint.
    void ShowRight();
    /// Test mode: 100 coins.
    void AddCoin100();
    /// Test mode: on to level 50 of the last package.
    void SkipToLast();
    /// Test mode: lays out the global level the assist panel's field names.
    void SkipToLevel();
    /// Test mode: the magnifier hint on every slot, then Next.
    void Cheat();
    /// Test mode: starts or stops playing level after level with the magnifier hint.
    void Test();

    /// Whether every level of the mode is played, so that Next has nothing to lay out.
    bool allPlayed() const;
    /// The global level on screen, level + 50 x (package - 1).
    int globalLevel() const;
    /// Whether the board was laid out (false while a level cannot make one).
    bool boardReady() const { return ready_; }
    /// Recomputes the current slot: the lowest empty one while the board has room.
    void ResetNowbtn();
    /// The attribution milestone check of a newly reached frontier level and its package.
    void AdjustEvent(int reachedLevel, int reachedPackage);

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<GameControl>& t);

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void InitData();
    bool readLevel();
    void InitLevel();
    void buildSlots();
    void buildKeys();
    void showPicture();
    void playStartAnim();
    void Success();
    void recordWin(bool& hasReward);
    void backKey();
    void tallLayout();
    void updatePaths();
    void leaveForBrokenLevel(const std::string& why);
    void clearBoardObjects();
    bool calendarOpens();
    platform::Routine setUp();
    platform::Routine resetRoutine();
    platform::Routine winSequence(int wonPackage, int wonLevel, bool hasReward);
    platform::Routine testLevels();
    void addCoins(int coins);
    platform::RoutineHandle testRoutine_;
    bool ready_ = false;
    bool leaving_ = false;
};

} // namespace picturegame
