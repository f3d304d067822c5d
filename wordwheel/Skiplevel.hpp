#pragma once
// The skip offer "Skiplevel": the word check opens it when the wrong attempts of a level reach
// one of the thresholds the strategy gives for the level's size; it takes the strategy's skip
// coins through the board's pay step (the coin shop when the wallet is short) and the board jumps
// to the next level.

#include "core/tanchuang.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Text.hpp"

#include <string>
#include <vector>

namespace wordwheel {

/// The skip offer's statics, in one resettable block.
struct SkiplevelState {
    int num = 0;
    std::vector<int> arr;
    bool active = false;
};

/// The skip offer popup. Main thread only.
class Skiplevel : public core::tanchuang {
    static SkiplevelState& state() { return platform::staticState<SkiplevelState>(); }

public:
    /// The popup's template name.
    static inline const std::string kTemplate = "Skiplevel";
    /// Answers still open at most for an early threshold to open the offer.
    static constexpr int kFewWordsLeft = 3;

    /// Wrong attempts counted on the current level.
    static inline int& num = state().num;
    /// The thresholds of the current level.
    static inline std::vector<int>& arr = state().arr;
    /// The offer is possible on the current level.
    static inline bool& active = state().active;
    /// The price label.
    platform::Ref<platform::Text> textCoin;
    /// The offer's text, which names the price.
    platform::Ref<platform::Text> content;

    /// The thresholds of a level: each factor above 0 times letters times words, in order.
    static std::vector<int> thresholds(const std::vector<int>& factors, int letters, int words);
    /// Whether the count opens the offer: at the last threshold always, at another one only
    /// with few answers left.
    static bool opensAt(int count, const std::vector<int>& thresholds, int openWords);
    /// Learns the level's size at its set-up: the count, whether the offer is possible, the thresholds.
    static void init(int letters, int words);
    /// A wrong attempt: counts and stores it and opens the offer at a threshold.
    static void isopen();
    /// The buy button: pays the skip coins and skips the level (the shop when short).
    void buy();
    /// The close button.
    void guanbtn();
    /// The back key closes the offer.
    void tyback() override { guanbtn(); }

    /// Lists the fields and the operations the buttons call.
    static void bind(platform::TypeBuilder<Skiplevel>& t);

protected:
    void onEnable() override;
    void start() override;
    void callback() override;
};

} // namespace wordwheel
