#pragma once
// The desktop stand-in of the phone's share-image builder: it draws the wheel letters, the answer
// grid and the two texts with the game's fonts and saves the picture as a JPEG in the data folder.

#include "platform/device/ShareImageBuilder.hpp"

#include <memory>

namespace platform {

/// Makes desktop builders.
class DesktopShareImages final : public ShareImages {
public:
    /// A builder that draws into a picture of its own.
    std::unique_ptr<ShareImageBuilder> create(int theme, int columns, int letters) override;
};

} // namespace platform
