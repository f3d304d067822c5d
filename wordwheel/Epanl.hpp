#pragma once
// The bonus-word panel of a letter-wheel board. It knows the current level's bonus words, tells
// the word check whether a swiped word is a new bonus word, one found before or none, keeps the
// found ones stored so that a half-played level resumes with them, and lists them in a panel that
// the board's bonus button opens. The same panel shows the progress towards the next bonus stage
// and pays the stage rewards: plainly, or doubled after a rewarded video. It is part of the board
// scene, switched on and off, never destroyed when it closes.

#include "core/tanchuang.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <string>
#include <vector>

namespace wordwheel {

class Etextps;

/// The panel's statics, in one resettable block.
struct EpanlState {
    int Ewnum = 0;
};

/// The bonus-word panel.
class Epanl : public core::tanchuang {
    static EpanlState& state() { return platform::staticState<EpanlState>(); }

public:
    /// `containtype`: not a bonus word of this level.
    static constexpr int kNotBonus = 0;
    /// `containtype`: a new bonus word, now recorded.
    static constexpr int kNewBonus = 1;
    /// `containtype`: a bonus word found before.
    static constexpr int kFoundBefore = 2;
    /// The stored int that keeps a player out of the doubled collect when it is 0.
    static inline const std::string kVideoEntryTestKey = "isnewvideoentrytestusertype";
    /// `jiliADStartType` of the shared state while a doubled collect's video runs.
    static constexpr int kVideoStartType = 4;

    /// The panel body that scales in and out.
    platform::Ref<platform::GameObject> valuePanl;
    /// The grid that holds the rows.
    platform::Ref<platform::GameObject> Gridtran;
    /// One row (`Etextps`).
    platform::TemplateRef Etextp;
    /// Rows shown, in the order the words were found.
    std::vector<platform::Ref<Etextps>> dangq;
    /// Hidden rows kept for reuse.
    std::vector<platform::Ref<Etextps>> yubei;
    /// Number of rows shown.
    platform::Ref<platform::Text> Ewordnum;
    /// This level's bonus words.
    std::vector<std::string> Ew;
    /// This level's bonus words found so far.
    std::vector<std::string> EwF;
    /// Bonus words found on the current level.
    static inline int& Ewnum = state().Ewnum;
    /// The board's bonus button.
    platform::Ref<platform::GameObject> ebtn;
    /// The bonus button's visual, moved onto the panel while it is open.
    platform::Ref<platform::GameObject> dijbtn;
    /// The word area, sized to the screen width.
    platform::Ref<platform::GameObject> rect;
    /// The first heading.
    platform::Ref<platform::GameObject> title;
    /// The second heading.
    platform::Ref<platform::GameObject> title1;
    /// The stage progress group (bar, numbers, reward amount).
    platform::Ref<platform::GameObject> jinDuObj;
    /// Where the coins of a plain collect start.
    platform::Ref<platform::GameObject> coinPos;
    /// The plain collect button.
    platform::Ref<platform::Button> collectBounsBtn;
    /// The reward amount in the progress group.
    platform::Ref<platform::Text> cointextJindu;
    /// "+ " and the amount, on the plain collect button.
    platform::Ref<platform::Text> cointextButton;
    /// The progress bar, filled by a fraction.
    platform::Ref<platform::Image> jinduBar;
    /// The board's special-word sparkles, hidden while the panel is open.
    platform::Ref<platform::GameObject> spelizi;
    /// The board's quest-button sparkles, hidden while the panel is open.
    platform::Ref<platform::GameObject> tasklizi;
    /// The board's video-button sparkles, hidden while the panel is open.
    platform::Ref<platform::GameObject> ADlizi;
    /// Words found in the stage being filled, " / " and its goal.
    platform::Ref<platform::Text> BounsjinduText;
    /// A stage reward was waiting when the panel opened.
    bool isCollectCoins = false;
    /// Where the coins of the pair's collect start.
    platform::Ref<platform::GameObject> rewardcoinPos;
    /// Where the coins of a doubled collect start.
    platform::Ref<platform::GameObject> VideocoinPos;
    /// The pair of buttons: collect, and watch a video for double.
    platform::Ref<platform::GameObject> rewardAndVideoGroup;
    /// The collect button of the pair.
    platform::Ref<platform::Button> VideocollectBounsBtn;
    /// "+ " and the amount, on the pair's collect button.
    platform::Ref<platform::Text> VideoRewardcointext;
    /// The video button of the pair.
    platform::Ref<platform::Button> VideoBtn;
    /// "+ " and twice the amount, on the video button.
    platform::Ref<platform::Text> Videocointext;
    /// The video pair may be offered.
    bool isMoreVideoTestUser = true;
    /// The last new bonus word.
    std::string ystr;
    /// The running steps of a collect animation, in order.
    platform::TweenRef t, t2, t3, t4, t5;

    /// Set-up for a new level: this level's words, the found ones restored as rows, the labels, the layout.
    void init();
    /// How the level knows a swiped word: `kNotBonus`, `kFoundBefore`, or `kNewBonus` (now recorded).
    int containtype(const std::string& word);
    /// Shows one more row with a word.
    void addT(const std::string& word);
    /// Adds a row for the last new word (for a delayed call).
    void yanchiset();
    /// Level end: the rows go, and the stored found words with them.
    void clear();
    /// Opens (any value but 0) or closes (0) the panel.
    void dianji(int open);
    /// The back key while the panel is the current popup: the coins land at once, the panel closes.
    void tyback() override;
    /// The first bonus word of the level not found yet, or "".
    std::string BounsTest() const;
    /// The plain collect button: pays the waiting reward.
    void CollectBounsReward();
    /// The pair's collect button: pays the waiting reward.
    void RewardCollectBounsReward();
    /// The pair's video button: asks for a rewarded video that doubles the reward.
    void RewardVideoCollect();
    /// The video this panel asked for paid: the doubled reward, once.
    void bonusVideoSuccess();
    /// The video this panel asked for closed: the pair's collect button takes taps again.
    void bonusVideoDismiss();
    /// Whether this panel waits for the reward of a video it asked for.
    bool videoPending() const { return videoPending_; }

    /// Lists the fields and the operations reached by name.
    static void bind(platform::TypeBuilder<Epanl>& t);

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

private:
    enum class Sequence { Plain, Pair };

    void readLevelWords_();
    void restoreFound_();
    void hideRows_();
    void layout_();
    void showLabels_();
    void showRewardState_();
    void showWaitingReward_();
    void showProgress_();
    void listen_();
    void stopListening_();
    bool videoAvailable_(Sequence sequence) const;
    void pay_(int coins, platform::GameObject* from);
    void collect_(Sequence sequence, int coins, platform::GameObject* from);
    void afterCollect_(Sequence sequence);
    void showNextProgress_(Sequence sequence);
    void offerNext_(Sequence sequence);
    void offerPair_(int coins);
    void offerPlain_(int coins);
    platform::Routine changeJindu_(float rate);
    void showParticles_(bool shown);

    bool videoPending_ = false;
    std::vector<platform::Ref<platform::GameObject>> hiddenParticles_;
};

} // namespace wordwheel
