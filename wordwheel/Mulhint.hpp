#pragma once
// The board's hint reveal: the hint button has chosen an empty cell and paid; the letter flies
// from the button into the cell, shows there faintly, completes every word whose cells are now
// all shown, saves the progress and lets the coin creature react. The letter hint is its own
// button: on levels that offer it, one wheel letter is chosen and one use reveals every empty
// cell of that letter. It also keeps the price and free-use labels of both buttons.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/tween/Sequence.hpp"
#include "platform/ui/Text.hpp"
#include "wordwheel/point.hpp"

#include <string>
#include <vector>

namespace wordwheel {

class Mulhint;
class ValueParent;

/// The reveal's statics, in one resettable block.
struct MulhintState {
    platform::Ref<Mulhint> single;
};

/// The hint reveal of the running board. Main thread only.
class Mulhint : public platform::Component {
    static MulhintState& state() { return platform::staticState<MulhintState>(); }

public:
    /// Stored free hints left.
    static inline const std::string kFreeHintsKey = "luckhint4_4";
    /// Stored free letter hints left.
    static inline const std::string kFreeLetterHintsKey = "luckletterhint4_4";
    /// Seconds from the letter's take-off to the cell showing it.
    static constexpr float kRevealSeconds = 0.5f;
    /// Seconds before a star cell's coins fly.
    static constexpr float kStarCoinDelay = 0.6f;
    /// Stored level index of the last letter-hint use; -1 once offered; absent before the first offer.
    static inline const std::string kLevelKey = "mulhintLV";

    /// The board's reveal.
    static inline platform::Ref<Mulhint>& single = state().single;
    /// The hint button, where the hinted letters take off.
    platform::Ref<platform::GameObject> hintTran;
    /// The letter-hint button.
    platform::Ref<platform::GameObject> mulhintTran;
    /// The chosen letter shown on the letter-hint button.
    platform::Ref<platform::Text> mulText;
    /// The letter chosen for this level; a blank before the first choice.
    std::string seletkey = " ";
    /// The letter hint can be used on this level.
    bool btncanUse = false;
    /// The letter hint opened its guide on this level.
    bool isyd = false;
    /// The hint's price label.
    platform::Ref<platform::Text> hinttext;
    /// The hint's free-use label.
    platform::Ref<platform::Text> luckh;
    /// The letter hint's price label.
    platform::Ref<platform::Text> coinText;
    /// The letter hint's free-use label.
    platform::Ref<platform::Text> luckL;
    /// The flying hint letter (an ArcMove and a themeHint).
    platform::TemplateRef hintobj;
    /// The sparkle made on a revealed cell, or none.
    platform::TemplateRef hintpg;
    /// The letter hint's price.
    int coinnum = 30;
    /// 0 nothing pending; -1 the last letter hint left frames on cells; above 0 words placed since.
    int fhactionflag = 0;
    /// The cells of the last letter hint.
    std::vector<platform::Ref<ValueParent>> hintV;
    /// The pulse of those cells.
    platform::SequenceRef d;

    /// Reveals cell p (x word index, y letter index), paid for by the hint button.
    void hint(point p);
    /// Flies the letter of cell p from tranP into the cell and shows it there faintly.
    void hintaction(point p, platform::GameObject* tranP);
    /// Every unfound word whose cells are all shown is found as a hint fill; the last one blocks the board.
    void hintEndIsTrue();
    /// A word placement started: the letter hint's frames and pulse end.
    void fhKuang();
    /// Refreshes the labels: 0 the hint's, 1 the letter hint's.
    void replaceText(int type);
    /// Sets the letter hint up for the level being built (creature: the creature guide opens on it).
    void init(bool creature);
    /// The letter-hint button.
    void mulhintbtn();
    /// The letters the letter hint may choose from: of the wheel letters that occur once on the wheel
    /// and in some answer, those used most in the answers when a wheel letter repeats, else those
    /// used second most (most when no other count exists); empty when no letter qualifies.
    static std::vector<std::string> letterChoices(const std::string& wheel, const std::vector<std::string>& words);

    /// Lists the fields files set and the operations reached by name.
    static void bind(platform::TypeBuilder<Mulhint>& t);

protected:
    void awake() override;
    void onDestroy() override;

private:
    bool offered_(bool creature) const;
    void offer_(const std::vector<std::string>& choices);
    void hideLetterHint_();
    void useLetterHint_(bool guided);
    bool payLetterHint_(bool guided);
    void pulse_(const std::vector<platform::Ref<ValueParent>>& shownBefore);
    platform::Routine reveal_(platform::Ref<ValueParent> cell, std::string letter);
    void payStar_(ValueParent& cell);
};

} // namespace wordwheel
