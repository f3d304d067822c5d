#pragma once
// The launch home's first-run panel: a new player is greeted by a chest worth 50 coins behind a
// Claim button. The claim marks "FirstTime", opens the chest where it rests and, once the chest
// has paid and finished, closes the panel; the home never shows it again.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace picturegame {

class BoxAnim;

/// The first-run coin chest panel of "Start". Main thread only.
class CoinBox : public platform::Component {
public:
    /// Coins the first-run chest pays.
    static constexpr int kCoins = 50;
    /// Where the panel sits in the home scene.
    static inline const std::string kPath = "Canvas/CoinBox";

    /// The Claim button.
    platform::Ref<platform::GameObject> claim;
    /// The panel's chest.
    platform::Ref<BoxAnim> boxanim;
    /// The panel's coin label.
    platform::Ref<platform::Text> cointxt;

    /// Pops the home scene's first-run panel in over its mask; false when the scene has none.
    static bool PanelIn();
    /// Claim: marks the chest claimed and opens it at once.
    void OnClaimBtnClick();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<CoinBox>& t);

protected:
    /// The home's back key waits while the panel is shown.
    void onEnable() override;
    /// The coin label shows the wallet and the home's back key answers again.
    void onDisable() override;
    void onDestroy() override;

private:
    void AddCoin();
    void Close();
};

} // namespace picturegame
