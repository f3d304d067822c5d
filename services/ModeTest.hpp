#pragma once
// The launch home's switch of the mode entrances for the game-mode test: installs of a recent
// version see both, older ones what their stored group allows.

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace services {

/// Shows or hides the letter-wheel and word-to-emoji entrances once, when its screen wakes.
class ModeTest : public platform::Component {
public:
    /// The first start version from which both entrances show.
    static constexpr double kBothFromVersion = 1.9;

    /// The entrance to the letter-wheel game.
    platform::Ref<platform::GameObject> wordfine;
    /// The entrance to the word-to-emoji mode.
    platform::Ref<platform::GameObject> wordtoemoji;

    /// Registers the two entrance fields.
    static void bind(platform::TypeBuilder<ModeTest>& t);

protected:
    /// Decides by the stored start version, then by the stored group.
    void awake() override;

private:
    void show(bool letterWheel, bool wordToEmoji);
};

} // namespace services
