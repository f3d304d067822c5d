#pragma once
// A recording share-image builder for tests: every call of every builder it makes, in order.

#include "platform/device/CallRecorder.hpp"
#include "platform/device/ShareImageBuilder.hpp"

#include <memory>
#include <string>

namespace platform {

/// Records "create"(theme, columns, letters) and each builder call under its name; a save
/// answers the path the test set (empty by default).
class FakeShareImages final : public ShareImages, public CallRecorder {
public:
    /// The path every save answers.
    std::string savedPath;

    /// Recorded as "create"(theme, columns, letters).
    std::unique_ptr<ShareImageBuilder> create(int theme, int columns, int letters) override;

private:
    class Builder;
};

} // namespace platform
