#pragma once
// A sprite source for tests: every path gives a sprite named after the whole path, as a backend
// that decodes the sheets would give one, so that tests can see which frames were picked.

#include "platform/ui/SpriteSource.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace platform::test {

/// Gives every path a sprite named after the whole path.
class NamingSource : public SpriteSource {
public:
    /// A fresh sprite named `path`.
    SpriteRef load(std::string_view path) override {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = std::string(path);
        return sprite;
    }
};

} // namespace platform::test
