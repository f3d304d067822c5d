#pragma once
// The letter-wheel family's first-launch defaults, run by the splash at every start before
// anything else reads the store: the install markers, the user bucket, the launch count and the
// language chosen from the phone's system language.

namespace core {

/// First-launch defaults of the letter-wheel family. Static only; main thread.
class GameDataM {
public:
    GameDataM() = delete;

    /// The app version an install that went through these defaults is marked with.
    static constexpr float kInstallVersion = 2.1f;

    /// At every start: the defaults on a fresh install, the user bucket, the launch count, the language.
    static void Start();
    /// Writes the defaults of a fresh install.
    static void init();
    /// Chooses the language from the phone's system language when none is stored.
    static void LanguageSetting();
};

} // namespace core
