#pragma once
// The letter-wheel home of scene "Start2". What exists so far is its language refresh as far as
// the chapter names go: at start and on every language change (or cloud restore) it loads the
// current language's chapter-name text for the chapter reader, which reads the pack and page
// names from it.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace wordwheel_front {

/// The letter-wheel home screen: the chapter-name part of its language refresh.
class Theme_start : public platform::Component {
public:
    /// Loads the chapter-name text of the current language into the chapter reader (none when the
    /// resource is missing or empty).
    void languageChange();

    /// Declares the methods files use.
    static void bind(platform::TypeBuilder<Theme_start>& b);

protected:
    /// Listens to language changes and refreshes once.
    void start() override;
    /// Stops listening.
    void onDestroy() override;
};

} // namespace wordwheel_front
