#pragma once
// The restore popup of the letter-wheel family (template "DateSavePanl"): it lists a downloaded
// save (the coins and the level reached in each of the first eight languages) and, on the
// player's confirmation, writes it into the stored progress.
//
// A save is 10 ints: the levels reached (1-based) in the eight languages, the purchase tier, then
// the coins; a save of 9 carries no coins. Everything in it came from outside the device: levels
// are clamped to the language's levels, coins to 0 or more, and the tier, which removes ads, is
// taken only when it is one the store sells and never takes away a tier bought here.

#include "core/tanchuang.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Text.hpp"

#include <array>
#include <string>
#include <vector>

namespace services {

/// The restore popup's statics, in one resettable block: no save at process start.
struct DateSavePanlStatics {
    std::vector<int> data;
};

/// The restore popup. Main thread only.
class DateSavePanl : public core::tanchuang {
    static DateSavePanlStatics& state() { return platform::staticState<DateSavePanlStatics>(); }

public:
    /// The popup's template name.
    static inline const std::string kTemplate = "DateSavePanl";
    /// The languages a save holds levels of, and the entries after them.
    static constexpr std::size_t kLanguages = 8, kTierEntry = 8, kCoinEntry = 9;
    /// The sizes of a save without and with its coins.
    static constexpr std::size_t kWithoutCoins = 9, kWithCoins = 10;
    /// The purchase tiers the store sells (0 is none).
    static constexpr int kLowestTier = 2, kHighestTier = 17;

    /// The languages' own names, by language index.
    static const std::array<std::string, kLanguages> contry;
    /// "Level {0}" in each language.
    static const std::array<std::string, kLanguages> level;
    /// "Coins" in each language.
    static const std::array<std::string, kLanguages> coin;

    platform::Ref<platform::Text> title;    ///< the title
    platform::Ref<platform::Text> content;  ///< the left column: names
    platform::Ref<platform::Text> content1; ///< the right column: values

    /// The save handed to the last `Open`.
    static inline std::vector<int>& data = state().data;

    /// Keeps a downloaded save and opens the popup on it; a save of another size is refused (logged).
    static void Open(std::vector<int> save);
    /// The finished-level count a save restores for a language: its entry - 1 within 0..the language's levels.
    static int restoredCount(const std::vector<int>& save, std::size_t language);
    /// The restore: writes the kept save into the stored progress, then closes.
    void download();
    /// Closes without restoring.
    void Submit() { close(); }
    /// Closes without restoring.
    void guan() { close(); }
    /// The back key closes without restoring.
    void tyback() override { close(); }

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<DateSavePanl>& b);

protected:
    /// Lists the save.
    void start() override;
    /// Becomes the current popup.
    void onEnable() override;
    /// After the close animation: hides the popup and the dim panel.
    void callback() override;

private:
    void close();
};

} // namespace services
