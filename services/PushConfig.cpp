/*
 * Reads the cross-promotion document into records and filters its app list. Each fields function
 * ties JSON member names to struct fields for the record reader, and parse then runs isSafe over
 * the entries. A bad entry costs only itself, while an unreadable text costs the whole document.
 */
#include "services/PushConfig.hpp"

#include "platform/device/PackageId.hpp"
#include "platform/engine/Log.hpp"
#include "platform/formats/TextFormat.hpp"
#include "platform/formats/Unicode.hpp"

#include <vector>

namespace services {

void PanelSetting::fields(platform::RecordFields<PanelSetting>& f) {
    f.field("PanelWidth", &PanelSetting::PanelWidth)
        .field("PanelHeight", &PanelSetting::PanelHeight)
        .field("ItemWidth", &PanelSetting::ItemWidth)
        .field("ItemHeight", &PanelSetting::ItemHeight)
        .field("SpacingWidth", &PanelSetting::SpacingWidth)
        .field("SpaceHeight", &PanelSetting::SpaceHeight);
}

void PushItem::fields(platform::RecordFields<PushItem>& f) {
    f.field("packageName", &PushItem::packageName)
        .field("assetSize", &PushItem::assetSize)
        .field("PushMode_Install", &PushItem::PushMode_Install);
}

void PushConfig::fields(platform::RecordFields<PushConfig>& f) {
    f.field("PushList", &PushConfig::PushList)
        .field("PanelSetting", &PushConfig::PanelSetting)
        .field("minPushCount", &PushConfig::minPushCount)
        .field("PushMode_random", &PushConfig::PushMode_random)
        .field("PushMode_Install", &PushConfig::PushMode_Install);
}

bool PushConfig::isSafe(const PushItem& item) {
    // The name becomes a file under the cache folder, a URL part and a preference key: only a
    // package identifier can be none of "..", "a/b", "Total Coin" or "hsales".
    if (!platform::PackageId::check(item.packageName, "cross-promotion entry (dropped)")) return false;
    // Written as a negated range so that NaN, which fails every comparison, is rejected as well.
    // Both ends are allowed: 1 and 1048576 pass, 0.5 and 1048577 do not.
    if (!(item.assetSize >= 1 && item.assetSize <= float(kMaxAssetBytes))) {
        platform::Log::warning("cross-promotion entry (dropped) " + item.packageName + ": assetSize " +
                               platform::TextFormat::toText(item.assetSize) + " is outside 1.." +
                               std::to_string(kMaxAssetBytes) + " bytes");
        return false;
    }
    return true;
}

std::optional<PushConfig> PushConfig::parse(std::string_view text, std::string_view source) {
    // The byte-order mark is removed first because it is not part of the JSON text.
    auto document = platform::parseRecord<PushConfig>(platform::Unicode::stripBom(text), source);
    if (!document) return std::nullopt; // the reader has logged why
    PushConfig config = std::move(*document);
    // The remaining entries keep their order, which is the display order. The list may end up
    // empty, and the document is still returned.
    std::erase_if(config.PushList, [](const PushItem& item) { return !isSafe(item); });
    return config;
}

} // namespace services
