/*
 * Draws a text's script runs into textures on first request and hands back the stored picture
 * afterwards. The returned reference stays valid as other texts are added, but ends when
 * dropUnused erases its entry.
 */
#include "platform/backend/TextRunCache.hpp"

#include "platform/backend/FontLibrary.hpp"

namespace platform {

const RunPicture& TextRunCache::picture(std::string_view text, int pixelSize, bool bold, long frame) {
    // Looking up by view avoids building a string for a text already stored; the owning key is
    // made only on insertion.
    auto at = pictures_.find(KeyView{text, pixelSize, bold});
    if (at == pictures_.end()) {
        RunPicture drawn;
        drawn.ascent = FontLibrary::lineMetrics(pixelSize, bold).ascent;
        for (const ScriptRun& run : FontLibrary::runsOf(text)) {
            RunImage image = FontLibrary::renderRun(run, pixelSize, bold);
            if (!image.surface) continue;
            drawn.pieces.push_back({std::make_shared<SdlTexture>(std::move(image.surface)), image.top,
                                    run.script == FontScript::Emoji});
        }
        at = pictures_.emplace(Key{std::string(text), pixelSize, bold}, std::move(drawn)).first;
    }
    at->second.lastUsed = frame;
    return at->second;
}

void TextRunCache::dropUnused(long frame) {
    std::erase_if(pictures_, [frame](const auto& entry) { return frame - entry.second.lastUsed > kKeepFrames; });
}

} // namespace platform
