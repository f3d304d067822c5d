#pragma once
// The launch home of scene "Start", the first screen after the splash and the one the picture
// game, the word-to-emoji mode, the mini-games and a language change return to. It plays the
// intro (the badge, the ribbon, the title's letters dropping with their sparks, the book, then
// the buttons popping in), shows the coins, opens the start-up popups, carries the handlers of
// the home's buttons and answers the back key. Its panels pop in over the popup mask and close
// through it; its scene changes go behind the strip curtain.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ParticleEffect.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

class AudioManager;
class StartGame;

/// The home's statics, in one resettable block: process-start values below.
struct StartGameStatics {
    platform::Ref<StartGame> _instance;
};

/// The launch home's controller. Main thread only.
class StartGame : public platform::Component {
    static StartGameStatics& statics() { return platform::staticState<StartGameStatics>(); }

public:
    /// Stored: 1 once the first-run coin chest has been claimed.
    static inline const std::string kFirstTimeKey = "FirstTime";
    /// Child index of the coin bar while it is lowered.
    static constexpr int kLoweredBarIndex = 1;
    /// Where the language list's copy is placed before it pops in.
    static constexpr platform::Vec3 kLanguageListPosition{0, 130, 0};
    /// Units the title's letters start above their places.
    static constexpr float kLetterDrop = 768;
    /// Seconds of the badge's bounce in.
    static constexpr float kBadgeSeconds = 0.4f;
    /// How fast the ribbon fills, in fills per second.
    static constexpr float kRibbonSpeed = 5;
    /// Seconds of a letter's drop, and the delay from one letter to the next.
    static constexpr float kLetterSeconds = 0.35f, kLetterStagger = 0.15f;
    /// The letters' back-out overshoot, also the buttons'.
    static constexpr float kOvershoot = 1.1f;
    /// Seconds between the sparks' second bursts.
    static constexpr float kSparkGap = 0.2f;
    /// Seconds of the book's fade in.
    static constexpr float kBookSeconds = 0.3f;
    /// Seconds of a button's pop, and the wait after each but the last three.
    static constexpr float kButtonSeconds = 0.35f, kButtonGap = 0.1f;
    /// Seconds of the pop of each of the last three entries.
    static constexpr float kLastButtonsSeconds = 0.25f;

    /// The home's buttons and decorations that pop in, in order.
    std::vector<platform::Ref<platform::GameObject>> things;
    /// The dim mask carrying PanelMask.
    platform::Ref<platform::GameObject> panelMask;
    /// The settings panel.
    platform::Ref<platform::GameObject> settingPanel;
    /// The picture family's sound player, taken when the home starts.
    platform::Ref<AudioManager> audiom;
    /// The language list's template, copied each time it opens.
    platform::TemplateRef languagePanel;
    /// The quit panel.
    platform::Ref<platform::GameObject> quit;
    /// The coin shop panel.
    platform::Ref<platform::GameObject> shoppingPanel;
    /// The coin bar: a button with the coin count.
    platform::Ref<platform::GameObject> coinpanel;
    /// The back key is answered (the first-run chest turns it off while shown).
    bool escape = true;
    /// Each entry's resting scale, read when the home starts.
    std::vector<float> scale;
    /// The badge behind the title.
    platform::Ref<platform::GameObject> round;
    /// The ribbon filled from left to right.
    platform::Ref<platform::Image> ribbon;
    /// The book faded in.
    platform::Ref<platform::Image> book;
    /// The title's letters, which drop into place.
    std::vector<platform::Ref<platform::Image>> alpImg;
    /// One spark effect under each letter.
    std::vector<platform::Ref<platform::ParticleEffect>> particals;
    /// The all-levels-played panel of the quiz modes (shown by showing it).
    platform::Ref<platform::GameObject> Quizfinish;
    /// The mini-game chooser.
    platform::Ref<platform::GameObject> miniGameEnter;

    /// The home of the current "Start" scene, or null.
    static StartGame* instance() { return statics()._instance.get(); }

    /// The play button: the picture game (its package list once every level is played).
    void LoadGame();
    /// The package list.
    void LoadPackage();
    /// The multi-emoji quiz, or the quiz-finished panel past its last level.
    void LoadModeMultiEmoji();
    /// The word-to-emoji mode, or the quiz-finished panel past its last level.
    void LoadModeEmoji2Word();
    /// The letter-wheel board on its stored level, in normal mode.
    void LoadGame2();
    /// Pops the mini-game chooser in.
    void OpenMiniGameEnter();
    /// Closes the mask's current panel.
    void CloseMiniGameEnter();
    /// Pops the settings panel in.
    void OnSettingBtnClick();
    /// Closes the settings panel through the mask.
    void CloseSetting();
    /// Pops a fresh copy of the language list in, in place of the settings panel.
    void OpenLanguage();
    /// Pops the coin shop in, unless it is shown already.
    void Shopping();
    /// Closes the mask's current panel.
    void CloseShopping();
    /// Opens the sign-in calendar when the tutorial is over and a reward is due.
    void ShowDaily();
    /// Raises the coin bar above everything and stops it taking taps, so that coins land on it.
    void ShowCoinPanel();
    /// Lowers the coin bar to its place and lets it take taps again.
    void HideCoinPanel();
    /// Whether the back key is answered now.
    bool backKeyAnswered() const;
    /// The back action: the quiz-finished panel, else the mask's panel, else the quit panel.
    void backAction();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<StartGame>& t);

protected:
    void awake() override;
    void start() override;
    /// The back key.
    void update() override;
    void onDestroy() override;

private:
    platform::Routine intro();
    platform::Routine popButtons();
    void afterButtons();
    void popOverMask(const platform::Ref<platform::GameObject>& panel);
    bool quizFinishShown() const;
    void showQuizFinish();
    void closeQuizFinish();
    void startMusic();
    void placeLetters(std::vector<platform::Vec3>& rest);
    void showCoins();
};

} // namespace core
