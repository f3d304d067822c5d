#pragma once
// The picture family's stored key names. The per-language keys are these names with the language
// name in front: "English" + nowPackage is "EnglishNow Package", "Spanish" + package + 3 is
// "SpanishPackage-3".

#include <string>

namespace core {

/// Key names of the picture family's stored values.
class PlayerKeyManager {
public:
    PlayerKeyManager() = delete;

    /// The effects switch.
    static inline const std::string sound = "Sound";
    /// The music switch.
    static inline const std::string music = "Music";
    /// The day of the last sign-in claim.
    static inline const std::string date = "Date";
    /// The sign-in streak.
    static inline const std::string signdays = "Sign Days";
    /// The package being played (per language).
    static inline const std::string nowPackage = "Now Package";
    /// The level being played (per language).
    static inline const std::string nowLevel = "Now Level";
    /// The level reached in a package: this name, then the package number (per language).
    static inline const std::string package = "Package-";
    /// The furthest package reached (per language).
    static inline const std::string reachedPackage = "ReachedPackage";
    /// The furthest level reached in the furthest package (per language).
    static inline const std::string reachedLevel = "ReachedLevel";
    /// The package chosen in the package list.
    static inline const std::string selectedPackage = "SelectedPackage";
    /// The number of collected pictures.
    static inline const std::string collectionCount = "CollectionCount";
    /// The tutorial's step: 1 to 3 while it runs.
    static inline const std::string tutorialstep = "Tutorial Step";
    /// 1 once every level was played (per language).
    static inline const std::string hasAllLevelCleared = "All Level Cleared";
};

} // namespace core
