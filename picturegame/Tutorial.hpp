#pragma once
// The picture game teaches itself on levels 1 and 2 of the first package: the board is dimmed
// by a mask, the one thing to touch is lifted above it, a hand points at it and a speech bubble
// says what to do; each step waits until the level controller reports that the player did it.
// Level 1 shows how keys fill a slot and a slot gives its letter back, level 2 walks through the
// four hints (free meanwhile). The progress is the stored "Tutorial Step": 1 (or missing) before
// level 1, 3 after it, -1 once the tutorial is over or skipped.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Text.hpp"

#include <array>
#include <string>
#include <vector>

namespace picturegame {

class Tutorial;
class Tips;
class hand;

/// The tutorial's statics, in one resettable block: process-start values below.
struct TutorialStatics {
    platform::Ref<Tutorial> _instance;
};

/// The tutorial's step machine, one per picture level scene. Main thread only.
class Tutorial : public platform::Component {
    static TutorialStatics& statics() { return platform::staticState<TutorialStatics>(); }

public:
    /// How many tip texts a language has.
    static constexpr int kTexts = 11;
    /// The picture canvas's sorting order while it is lifted above the masks.
    static constexpr int kLiftedOrder = 20;
    /// Seconds the check waits before it decides.
    static constexpr double kCheckDelay = 1.25;
    /// Seconds between two looks of a polling wait.
    static constexpr double kPollSeconds = 0.008;
    /// Seconds a closing text stays up without a press.
    static constexpr float kTextSeconds = 5;
    /// How many of the first keys the first step searches for the answer's first letter.
    static constexpr int kSearchedKeys = 12;

    /// The tutorial of the current scene, or null.
    static Tutorial* instance() { return statics()._instance.get(); }
    /// The tip texts of a language; a language without its own texts gets the English ones.
    static const std::array<std::string, kTexts>& textsOf(const std::string& language);

    /// The three dimming overlays: 0 over the keys, 1 over the answer, 2 over the hint buttons.
    std::vector<platform::Ref<platform::GameObject>> mask;
    /// The letter-key area.
    platform::Ref<platform::GameObject> Keys;
    /// The key-plate area behind the keys.
    platform::Ref<platform::GameObject> Panels;
    /// The answer-slot area.
    platform::Ref<platform::GameObject> Values;
    /// The group of the four hint buttons.
    platform::Ref<platform::GameObject> Buttons;
    /// The picture, with its own canvas for draw order.
    platform::Ref<platform::GameObject> Pic;
    /// The magnifier's price badge.
    platform::Ref<platform::GameObject> coin1;
    /// The trash's price badge.
    platform::Ref<platform::GameObject> coin2;
    /// The left hint's price badge.
    platform::Ref<platform::GameObject> coin3;
    /// The right hint's price badge.
    platform::Ref<platform::GameObject> coin4;
    /// The pointing hand's template.
    platform::TemplateRef hand;
    /// The speech bubble (carries Tips and a text child).
    platform::Ref<platform::GameObject> tips;
    /// The magnifier hint button.
    platform::Ref<platform::GameObject> hintbtn;
    /// The trash hint button.
    platform::Ref<platform::GameObject> clearbtn;
    /// The left-picture hint button.
    platform::Ref<platform::GameObject> leftbtn;
    /// The right-picture hint button.
    platform::Ref<platform::GameObject> rightbtn;
    /// The bubble's text, found among the bubble's children when a tutorial starts.
    platform::Ref<platform::Text> tiptext;
    /// The tip texts in use.
    std::array<std::string, kTexts> text;
    /// The step last reached (the stored step, and 2, 4, 5, 6 in memory only).
    int step = 0;
    /// The stored language when the tutorial started.
    std::string lang;

    /// Starts the check of the level just laid out (a check still running is dropped).
    void Check();
    /// The decision whether a tutorial runs on the level on screen, and its start.
    void CheckTutorial();
    /// Uses the tip texts of a language.
    void onLanguageChange(const std::string& type);
    /// Points at the first key that carries the answer's first letter; null when none of the first 12 does.
    picturegame::hand* Step1();
    /// Points at the first answer slot.
    picturegame::hand* Step2();
    /// Points at the magnifier.
    picturegame::hand* Step3();
    /// Points at the trash.
    picturegame::hand* Step4();
    /// Points at the left-picture hint (the picture lifted).
    picturegame::hand* Step5();
    /// Points at the right-picture hint.
    picturegame::hand* Step6();
    /// A hand copy under a parent, over a target and a little below it.
    picturegame::hand* CreateHand(platform::GameObject& trans, platform::GameObject& parent);
    /// The hand copy pointing now, or null.
    picturegame::hand* pointingHand() const;

    /// Declares the fields files set.
    static void bind(platform::TypeBuilder<Tutorial>& t);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    platform::Routine checkRoutine();
    platform::Routine tutorial_1();
    platform::Routine tutorial_2();
    platform::Routine waitForPress();
    platform::Routine waitForPressOrTime();
    Tips* bubble() const;
    void say(int tip, int slot);
    void startTutorial(platform::Routine routine);
    void showBadges(bool on);
    void resetAreas();
    void liftPicture(bool on);
    void liftMask(int index);
    void setTappable(platform::GameObject* button, bool on);
    picturegame::hand* pointAtButton(int newStep, int slot, int tip, platform::GameObject* button);
    void hideHand(picturegame::hand* copy);
    void clearHands();
    platform::Vec3 keyspos_{};
    platform::Vec3 panelsPos_{};
    bool placesTaken_ = false;
    std::vector<platform::Ref<platform::GameObject>> hands_;
};

} // namespace picturegame
