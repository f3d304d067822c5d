// Arbitrary bytes as the cross-promotion document and as an icon package: never a crash; every
// entry a document keeps is a package identifier with a size the cache may hold, and a decoded
// icon is no larger than the icon limit.

#include "services/PushConfig.hpp"
#include "services/PushIconPackage.hpp"

#include "platform/device/PackageId.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto config = services::PushConfig::parse(text, "fuzz"))
        for (const services::PushItem& item : config->PushList)
            if (!platform::PackageId::isValid(item.packageName) || !(item.assetSize >= 1) ||
                item.assetSize > float(services::PushConfig::kMaxAssetBytes))
                std::abort();
    if (const auto image = services::PushIconPackage::decode(std::span(data, size), "fuzz"))
        if (image->width > services::PushIconPackage::kMaxSide || image->height > services::PushIconPackage::kMaxSide)
            std::abort();
    return 0;
}
