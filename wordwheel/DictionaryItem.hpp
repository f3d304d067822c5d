#pragma once
// One page of the after-level definitions pager: a word found in the level, its definition at
// once when bought before, otherwise the offer of it for 20 coins.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace wordwheel {

/// The pages' statics, in one resettable block.
struct DictionaryItemState {
    std::string str;
    int cost = 20;
};

/// A page of the pager. Main thread only.
class DictionaryItem : public platform::Component {
    static DictionaryItemState& state() { return platform::staticState<DictionaryItemState>(); }

public:
    /// The price of a definition in the pager.
    static constexpr int kPrice = 20;
    /// Seconds the loading ring shows before a bought word's definition.
    static constexpr float kLoadingSeconds = 0.5f;
    /// Seconds the definition view takes to scale in.
    static constexpr float kScaleInSeconds = 0.2f;

    /// The word label.
    platform::Ref<platform::Text> word;
    /// The list of part-of-speech rows.
    platform::Ref<platform::GameObject> content;
    /// One part-of-speech row (`wordtype`).
    platform::TemplateRef wordtran;
    /// The definition's scroll view.
    platform::Ref<platform::ScrollRect> scr;
    /// The scroll bar (may be absent).
    platform::Ref<platform::GameObject> scrollBar;
    /// The offer text, naming the price.
    platform::Ref<platform::Text> purchaseText;
    /// The buy button.
    platform::Ref<platform::GameObject> purchaseBtn;
    /// The ring shown while a bought definition loads.
    platform::Ref<platform::GameObject> loadingRing;
    /// This page's word.
    std::string finishword;

    /// The last word shown on any page.
    static inline std::string& str = state().str;
    /// The price, set to kPrice as each page starts.
    static inline int& cost = state().cost;

    /// The offer text for a price.
    static std::string offerText(int price);
    /// The buy button: pays and shows the definition, or closes the pager for the coin shop.
    void Purchase();
    /// Shows the word's definition on the page (its rows are built once the page shows).
    void InitDicItem(const std::string& shown);
    /// Whether the page is on show (the pager shows only the pages on their way).
    bool onShow() const;
    /// The buy button was pressed: its release is no swipe.
    void purchasePointIn();

    /// Lists the fields and the operations the buttons call.
    static void bind(platform::TypeBuilder<DictionaryItem>& t);

protected:
    void start() override;
    void update() override;

private:
    platform::Routine showBought_();
    void hideOffer_();
    void buildRows_();
    bool rowsWanted_ = false;
    std::string rowsWord_;
};

} // namespace wordwheel
