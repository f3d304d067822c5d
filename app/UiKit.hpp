#pragma once
// A scene for looking at the game's own UI kit in one place: the drawn sprites, the text pictures
// of a language, the key pictures, the buttons and the coin flight into the coin counter.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace app {

/// Scene "UiKit": its coin button flies coins from a source object into the scene's coin panel.
class UiKit : public platform::Component {
public:
    platform::Ref<platform::GameObject> coinSource; ///< where the flying coins start

    /// Registers the fields and methods.
    static void bind(platform::TypeBuilder<UiKit>& t);
    /// The coin button: 15 coins into the wallet, flying from coinSource to the coin counter.
    void addCoins();
};

} // namespace app
