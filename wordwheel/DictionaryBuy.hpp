#pragma once
// The definition purchase "DictionaryBuy": a board hands it a word of the level and the indexes
// of the word's letters still to find. A word bought before opens its definition panel at once;
// any other word with a definition is offered for the strategy's price by letters still hidden
// (a fully found word for a free use while any are left). A word without a definition is never
// offered nor charged. Without the coins the coin shop opens; closing the offer of a fully found
// word while a video is ready offers the definition for the video instead.

#include "core/tanchuang.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Text.hpp"

#include <optional>
#include <string>
#include <vector>

namespace wordwheel {

/// The purchase's statics, in one resettable block.
struct DictionaryBuyState {
    std::vector<std::string> hasbuy;
    std::optional<std::string> buystr;
    std::string word;
    std::vector<int> finishnum;
};

/// The definition purchase popup. Main thread only.
class DictionaryBuy : public core::tanchuang {
    static DictionaryBuyState& state() { return platform::staticState<DictionaryBuyState>(); }

public:
    /// The popup's template name.
    static inline const std::string kTemplate = "DictionaryBuy";
    /// The stored bought words, each after a ",".
    static inline const std::string kBoughtKey = "en_wordbuy";
    /// The stored free uses, spent on fully found words.
    static inline const std::string kFreeUsesKey = "luckdefine4_4";
    /// The stored count of the offer's openings.
    static inline const std::string kOpenedKey = "huacipand4_3";
    /// The stored mark that the offer was seen.
    static inline const std::string kSeenKey = "havedicyd";

    /// `backtype`: nothing follows the close.
    static constexpr int kThenNothing = 0;
    /// `backtype`: the definition panel follows.
    static constexpr int kThenPanel = 1;
    /// `backtype`: the coin shop follows.
    static constexpr int kThenShop = 2;
    /// `backtype`: the watch-a-video offer follows.
    static constexpr int kThenVideo = 3;

    /// The price label.
    platform::Ref<platform::Text> coin;
    /// The free-use label.
    platform::Ref<platform::Text> luck;
    /// The question.
    platform::Ref<platform::Text> buyTipsText;
    /// 1 while the word has letters to find, 0 when fully found.
    int type = 0;
    /// What follows the close (kThenNothing to kThenVideo).
    int backtype = kThenNothing;
    /// The price in coins.
    int cost = 0;

    /// The bought words, loaded from kBoughtKey on first use in the process.
    static inline std::vector<std::string>& hasbuy = state().hasbuy;
    /// The bought words as stored; none until first loaded.
    static inline std::optional<std::string>& buystr = state().buystr;
    /// The pending word.
    static inline std::string& word = state().word;
    /// The indexes (from 0) of the pending word's letters still to find.
    static inline std::vector<int>& finishnum = state().finishnum;

    /// Starts a purchase of a word with its hidden letters; without a list records it and opens its panel.
    static void Open(const std::string& word, const std::optional<std::vector<int>>& hidden);
    /// Loads the bought list on first use; with a word not yet in it, appends and stores it.
    static void Save(const std::optional<std::string>& word);
    /// The stored bought words split at "," (empty pieces kept); none for an empty text.
    static std::vector<std::string> boughtList(const std::string& stored);
    /// Whether the word is in the bought list (loaded on first use).
    static bool bought(const std::string& word);
    /// Whether the word has a definition to sell.
    static bool hasDefinition(const std::string& word);
    /// The price of a definition with that many letters still to find (the built-in price without a strategy).
    static int price(int hidden);
    /// Records the pending word as bought without paying, when it has a definition (after its video).
    static void FreeBuy();
    /// Opens the definition panel of the pending word (the after-video popup's button).
    static void OpenDicPanel();
    /// The buy button: a free use or the price, else the coin shop.
    void buy();
    /// Closes with a reason (kThenNothing to kThenShop); the close button and the back key give kThenNothing.
    void guan(int reason);
    /// The close button.
    void guanbtn() { guan(kThenNothing); }
    /// The back key closes the offer.
    void tyback() override { guan(kThenNothing); }

    /// Lists the fields and the operations the buttons call.
    static void bind(platform::TypeBuilder<DictionaryBuy>& t);

protected:
    void onEnable() override;
    void start() override;
    void callback() override;
};

} // namespace wordwheel
