#include "wordwheel_front/Theme_start.hpp"

#include "core/ShareClass.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Log.hpp"
#include "wordwheel_front/Seams.hpp"

namespace wordwheel_front {

void Theme_start::start() {
    core::ShareClass::changeEvent.add(this, [this] { languageChange(); });
    languageChange();
}

void Theme_start::onDestroy() { core::ShareClass::changeEvent.remove(this); }

void Theme_start::languageChange() {
    const std::string path = seam::ReadChapter_Langue(core::ShareClass::languenow);
    if (path.empty()) {
        platform::Log::warning("letter-wheel home: no chapter-name resource for language " +
                               std::to_string(core::ShareClass::languenow));
        seam::ReadChapter_sr(std::nullopt);
        return;
    }
    // The loader logs a missing resource; an empty text names no chapter either.
    std::string text = platform::Resources::loadText(path);
    seam::ReadChapter_sr(text.empty() ? std::nullopt : std::optional<std::string>(std::move(text)));
}

void Theme_start::bind(platform::TypeBuilder<Theme_start>& b) {
    b.method("languageChange", &Theme_start::languageChange);
}

} // namespace wordwheel_front
