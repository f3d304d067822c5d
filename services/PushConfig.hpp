#pragma once
// The cross-promotion document the game server sends: the promoted apps in display order, the
// panel layout of the server sizing mode and the show rules. It comes from outside, so every
// entry is checked before its package name becomes a file name, a URL part, a store page or a
// preference key, and before its announced size bounds a download.

#include "platform/formats/JsonRecord.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

/// The panel layout of the server sizing mode, in canvas units.
struct PanelSetting {
    float PanelWidth = 0;   ///< panel width
    float PanelHeight = 0;  ///< panel height
    float ItemWidth = 0;    ///< cell width
    float ItemHeight = 0;   ///< cell height
    float SpacingWidth = 0; ///< gap between cells across
    float SpaceHeight = 0;  ///< gap between rows

    /// The JSON members.
    static void fields(platform::RecordFields<PanelSetting>& f);
};

/// One promoted app.
struct PushItem {
    std::string packageName;       ///< the app's package identifier: icon file, install key, store page
    float assetSize = 0;           ///< the icon package's length in bytes
    bool PushMode_Install = false; ///< promoted even when installed

    /// The JSON members.
    static void fields(platform::RecordFields<PushItem>& f);
};

/// The whole document. It only comes out of parse() with every entry checked.
struct PushConfig {
    /// The largest icon package an entry may announce, in bytes.
    static constexpr std::size_t kMaxAssetBytes = std::size_t(1) << 20;

    std::vector<PushItem> PushList;     ///< the promoted apps in display order
    services::PanelSetting PanelSetting; ///< the layout of the server sizing mode
    int minPushCount = 0;               ///< least number of promotable apps for the panel to show
    bool PushMode_random = false;       ///< shuffle the icons at every show
    bool PushMode_Install = false;      ///< promote every app, installed or not

    /// The JSON members.
    static void fields(platform::RecordFields<PushConfig>& f);
    /// The document in the text (a leading byte-order mark is skipped); nullopt, logged, when the
    /// text is no document. An entry whose package name is not a package identifier or whose
    /// size lies outside 1..kMaxAssetBytes is dropped with a log line.
    static std::optional<PushConfig> parse(std::string_view text, std::string_view source);
    /// Whether the entry may be used: a well-formed package name and a size the cache may hold.
    static bool isSafe(const PushItem& item);
};

} // namespace services
