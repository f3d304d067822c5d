#pragma once
// A stand-in for the letter-wheel family's home "Start2" until it is built: a button into the
// letter-wheel board, a button that cycles the letter-wheel language, and the quit popup on the
// back key. It goes when the real letter-wheel home comes.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace platform {
class Text;
}

namespace app {

/// Scene "Start2" for now: opens the board, cycles the stored language, asks before quitting.
class LaunchPlaceholder : public platform::Component {
public:
    platform::Ref<platform::Text> languageLabel; ///< shows the current language's name

    /// Registers the fields and methods.
    static void bind(platform::TypeBuilder<LaunchPlaceholder>& t);
    /// The board button: loads the letter-wheel board scene "Game2" (logged when it does not exist yet).
    void openWordWheel();
    /// The language button: the next of the seventeen languages, stored under "language" and made current, its word lists loaded.
    void nextLanguage();

protected:
    void start() override;
    /// The back key: the current popup's back action, else the quit popup.
    void update() override;

private:
    void showLanguage();
};

} // namespace app
