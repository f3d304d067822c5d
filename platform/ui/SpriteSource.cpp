/*
 * Routes sprite loading to the installed source, or to a built-in one that loads nothing, and
 * remembers which paths have been reported as missing.
 */
#include "platform/ui/SpriteSource.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/Statics.hpp"

#include <set>
#include <string>

namespace platform {

namespace {

struct SourceState {
    std::shared_ptr<SpriteSource> installed;
    std::set<std::string, std::less<>> missingLogged;
};

SourceState& state() { return staticState<SourceState>(); }

SpriteSource& headless() {
    static SpriteSource source;
    return source;
}

} // namespace

SpriteRef SpriteSource::load(std::string_view) { return nullptr; }

SpriteRef SpriteSource::placeholder() { return nullptr; }

// The reference carries no ownership, so it should not be kept across an install.
SpriteSource& SpriteSource::current() { return state().installed ? *state().installed : headless(); }

void SpriteSource::install(std::shared_ptr<SpriteSource> source) { state().installed = std::move(source); }

SpriteRef SpriteSource::get(std::string_view path) {
    SpriteRef sprite = current().load(path);
    // emplace reports true only for a path not yet in the set, which limits the warning to once
    // per path, even after another source is installed. The caller gets the null itself, not the
    // placeholder.
    if (!sprite && state().missingLogged.emplace(path).second)
        Log::warning("sprite \"" + std::string(path) + "\" could not be loaded; drawn without it");
    return sprite;
}

} // namespace platform
