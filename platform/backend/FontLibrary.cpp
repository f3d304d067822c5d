#include "platform/backend/FontLibrary.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/files/RegularFile.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// A font file and the face inside it.
struct FaceFile {
    fs::path path;
    int faceIndex = 0;
    bool syntheticBold = false; // no bold file: embolden the regular one
};

// The largest font file mapped (the CJK collection is about 20 MB).
constexpr std::uintmax_t kMaxFontBytes = std::uintmax_t(64) << 20;
// Stale faces are looked for at most once in this many frames.
constexpr long kFaceSweepFrames = 60;

/// A face open at one size, and the frame it was last asked for in.
struct OpenFace {
    TTF_Font* font = nullptr; // null records a face that failed to open
    long lastUsed = 0;
};

/// Where a script's face is looked for: the usual Debian path first, then these file names
/// anywhere under the font folders.
struct FaceCandidates {
    const char* debianPath;
    std::vector<const char*> fileNames;
};

FaceCandidates candidates(FontScript script, bool bold) {
    switch (script) {
    case FontScript::Latin:
        if (bold) return {"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", {"NotoSans-Bold.ttf", "DejaVuSans-Bold.ttf"}};
        return {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", {"NotoSans-Regular.ttf", "DejaVuSans.ttf"}};
    case FontScript::Thai:
        if (bold) return {"/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf", {"NotoSansThai-Bold.ttf", "Garuda-Bold.ttf"}};
        return {"/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf", {"NotoSansThai-Regular.ttf", "Garuda.ttf"}};
    case FontScript::Japanese:
        if (bold) return {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", {"NotoSansCJK-Bold.ttc"}};
        return {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", {"NotoSansCJK-Regular.ttc"}};
    case FontScript::Emoji:
        return {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", {"NotoColorEmoji.ttf"}};
    }
    return {"", {}};
}

using FontKey = std::tuple<FontScript, bool, int>;

struct LibraryState {
    LibraryState() = default;
    LibraryState(const LibraryState&) = delete;
    LibraryState& operator=(const LibraryState&) = delete;
    ~LibraryState() { closeFonts(); }

    void closeFonts() { closeWhere([](const OpenFace&) { return true; }); }

    /// Closes the faces whose entries match; a stand-in face listed under several keys is closed
    /// once no entry lists it any more.
    template <class Predicate>
    void closeWhere(Predicate stale) {
        std::set<TTF_Font*> dropped;
        std::erase_if(fonts, [&](const auto& entry) {
            if (!entry.second.font || !stale(entry.second)) return false;
            dropped.insert(entry.second.font);
            return true;
        });
        for (const auto& [key, face] : fonts) dropped.erase(face.font);
        for (TTF_Font* font : dropped) TTF_CloseFont(font);
    }

    bool ttfTried = false;
    bool ttfReady = false;
    std::map<FontKey, OpenFace> fonts;
    std::map<fs::path, std::optional<MappedFile>> mapped; // each font file, mapped once
    long lastSweep = 0;
    std::map<std::pair<FontScript, bool>, std::optional<FaceFile>> files;
    std::optional<std::unordered_map<std::string, fs::path>> fontIndex; // file name -> first path
    std::set<std::string> warned;
    std::unordered_map<std::uint64_t, bool> glyphs; // (script, code point) -> provided
};

// Open faces stay for the life of the process: they are costly to open and hold no game state,
// so the per-test reset of statics leaves them alone.
LibraryState& library() {
    static LibraryState state;
    return state;
}

void warnOnce(const std::string& message) {
    if (library().warned.insert(message).second) Log::warning(message);
}

bool ensureTtf() {
    LibraryState& lib = library();
    if (!lib.ttfTried) {
        lib.ttfTried = true;
        lib.ttfReady = TTF_WasInit() > 0 || TTF_Init() == 0;
        if (!lib.ttfReady) Log::error(std::string("text: SDL_ttf did not start: ") + TTF_GetError());
    }
    return lib.ttfReady;
}

std::vector<fs::path> fontFolders() {
    std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME"); home && *home) folders.push_back(fs::path(home) / ".local/share/fonts");
    return folders;
}

const std::unordered_map<std::string, fs::path>& fontIndex() {
    LibraryState& lib = library();
    if (lib.fontIndex) return *lib.fontIndex;
    lib.fontIndex.emplace();
    for (const fs::path& folder : fontFolders()) {
        std::error_code error;
        fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
        for (; !error && it != end; it.increment(error)) {
            if (it->is_regular_file(error)) lib.fontIndex->emplace(it->path().filename().string(), it->path());
        }
    }
    return *lib.fontIndex;
}

std::optional<FaceFile> findFace(FontScript script, bool bold) {
    const FaceCandidates wanted = candidates(script, bold);
    std::error_code error;
    if (fs::is_regular_file(wanted.debianPath, error)) return FaceFile{wanted.debianPath};
    for (const char* name : wanted.fileNames) {
        const auto& index = fontIndex();
        if (auto it = index.find(name); it != index.end()) return FaceFile{it->second};
    }
    return std::nullopt;
}

const std::optional<FaceFile>& faceFile(FontScript script, bool bold) {
    LibraryState& lib = library();
    auto [it, inserted] = lib.files.try_emplace({script, bold});
    if (!inserted) return it->second;
    it->second = findFace(script, bold);
    if (!it->second && bold && script != FontScript::Emoji) {
        // Without a bold file the regular face is emboldened by SDL_ttf.
        if (std::optional<FaceFile> regular = findFace(script, false)) {
            regular->syntheticBold = true;
            it->second = regular;
        }
    }
    return it->second;
}

// The file's bytes, mapped at its first use and kept for the process (faces read from them).
const MappedFile* mappedFile(const fs::path& path) {
    auto [it, inserted] = library().mapped.try_emplace(path);
    if (inserted) {
        FileProblem problem;
        it->second = RegularFile::map(path, kMaxFontBytes, problem);
        if (!it->second) warnOnce("text: the font " + path.string() + " " + problem.text);
    }
    return it->second ? &*it->second : nullptr;
}

TTF_Font* openFace(const FaceFile& file, FontScript script, int pixelSize) {
    const MappedFile* bytes = mappedFile(file.path);
    if (!bytes) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->bytes().data(), int(bytes->bytes().size()));
    TTF_Font* font = stream ? TTF_OpenFontIndexRW(stream, 1, pixelSize, file.faceIndex) : nullptr;
    if (!font) {
        warnOnce("text: cannot open the font " + file.path.string() + ": " + TTF_GetError());
        return nullptr;
    }
    if (file.syntheticBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // Sub-pixel positions keep advances proportional to the size, so metrics read at one size
    // hold at every size text is drawn at.
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    // Thai marks stack only when HarfBuzz is told the script.
    if (script == FontScript::Thai) TTF_SetFontScriptName(font, "Thai");
    return font;
}

// Closes the faces of sizes no text asked for lately, at most once a sweep period.
void closeStaleFaces() {
    LibraryState& lib = library();
    const long frame = Time::frameCount();
    if (frame >= lib.lastSweep && frame - lib.lastSweep < kFaceSweepFrames) return;
    lib.lastSweep = frame;
    lib.closeWhere([frame](const OpenFace& face) { return frame - face.lastUsed > FontLibrary::kFaceKeepFrames; });
}

int clampSize(int pixelSize) { return std::clamp(pixelSize, 1, FontLibrary::kMaxPixelSize); }

// The factor from the emoji strike to the line height of the text around it.
float emojiScale(TTF_Font* emoji, int pixelSize, bool bold) {
    const int strikeHeight = std::max(1, TTF_FontHeight(emoji));
    return float(FontLibrary::lineMetrics(pixelSize, bold).height) / float(strikeHeight);
}

SdlHandle<SDL_Surface> toRgba(SDL_Surface* surface) {
    SdlHandle<SDL_Surface> owned(surface);
    if (!owned || owned->format->format == SDL_PIXELFORMAT_RGBA32) return owned;
    return SdlHandle<SDL_Surface>(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

SdlHandle<SDL_Surface> scaled(SdlHandle<SDL_Surface> source, int width, int height) {
    if (!source || (source->w == width && source->h == height)) return source;
    SdlHandle<SDL_Surface> target(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                                 SDL_PIXELFORMAT_RGBA32));
    if (!target || SDL_SoftStretchLinear(source.get(), nullptr, target.get(), nullptr) != 0) return source;
    return target;
}

} // namespace

TTF_Font* FontLibrary::font(FontScript script, int pixelSize, bool bold) {
    if (!ensureTtf()) return nullptr;
    if (script == FontScript::Emoji) {
        pixelSize = kEmojiStrike;
        bold = false;
    }
    pixelSize = clampSize(pixelSize);
    closeStaleFaces();
    LibraryState& lib = library();
    const FontKey key{script, bold, pixelSize};
    // The metrics size is what layout measures with: it stays open whatever is drawn.
    const long used = pixelSize == kMetricsSize ? std::numeric_limits<long>::max() : Time::frameCount();
    if (auto it = lib.fonts.find(key); it != lib.fonts.end()) {
        it->second.lastUsed = std::max(it->second.lastUsed, used);
        return it->second.font;
    }
    TTF_Font* opened = nullptr;
    if (const std::optional<FaceFile>& file = faceFile(script, bold)) {
        opened = openFace(*file, script, pixelSize);
    } else if (script == FontScript::Latin) {
        warnOnce("text: no font file for latin text; text is not drawn");
    } else {
        warnOnce("text: no font file for " + std::string(fontScriptName(script)) + " text; the latin face stands in");
        opened = font(FontScript::Latin, pixelSize, bold);
    }
    lib.fonts[key] = {opened, used};
    return opened;
}

std::size_t FontLibrary::openFaces() {
    std::set<TTF_Font*> open;
    for (const auto& [key, face] : library().fonts)
        if (face.font) open.insert(face.font);
    return open.size();
}

fs::path FontLibrary::fontFile(FontScript script, bool bold) {
    const std::optional<FaceFile>& file = faceFile(script, bold);
    return file ? file->path : fs::path();
}

bool FontLibrary::provides(FontScript script, char32_t cp) {
    const std::uint64_t key = std::uint64_t(cp) << 2 | std::uint64_t(script);
    auto& glyphs = library().glyphs;
    if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;
    TTF_Font* face = font(script, kMetricsSize);
    return glyphs[key] = face && TTF_GlyphIsProvided32(face, Uint32(cp)) != 0;
}

std::vector<ScriptRun> FontLibrary::runsOf(std::u32string_view text) {
    static const ScriptRuns::Coverage coverage = [](FontScript script, char32_t cp) { return provides(script, cp); };
    return ScriptRuns::split(text, coverage);
}

LineMetrics FontLibrary::lineMetrics(int pixelSize, bool bold) {
    pixelSize = clampSize(pixelSize);
    TTF_Font* latin = font(FontScript::Latin, pixelSize, bold);
    if (!latin) return {int(float(pixelSize) * 0.95f), int(float(pixelSize) * 1.2f), int(float(pixelSize) * 1.2f)};
    return {TTF_FontAscent(latin), TTF_FontHeight(latin), TTF_FontLineSkip(latin)};
}

int FontLibrary::runWidth(const ScriptRun& run, int pixelSize, bool bold) {
    TTF_Font* face = font(run.script, pixelSize, bold);
    if (!face || run.text.empty()) return 0;
    int width = 0, height = 0;
    if (TTF_SizeUTF8(face, ScriptRuns::encodeUtf8(run.text).c_str(), &width, &height) != 0) return 0;
    if (run.script == FontScript::Emoji) return int(float(width) * emojiScale(face, pixelSize, bold) + 0.5f);
    return width;
}

int FontLibrary::textWidth(std::string_view utf8, int pixelSize, bool bold) {
    int width = 0;
    for (const ScriptRun& run : runsOf(utf8)) width += runWidth(run, pixelSize, bold);
    return width;
}

float FontLibrary::advance(char32_t cp, int pixelSize, bool bold) {
    const std::vector<ScriptRun> runs = runsOf(std::u32string_view(&cp, 1));
    if (runs.empty() || runs.front().text.empty()) return 0;
    TTF_Font* face = font(runs.front().script, pixelSize, bold);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (!face || TTF_GlyphMetrics32(face, Uint32(cp), &minX, &maxX, &minY, &maxY, &advance) != 0) return 0;
    if (runs.front().script == FontScript::Emoji) return float(advance) * emojiScale(face, pixelSize, bold);
    return float(advance);
}

RunImage FontLibrary::renderRun(const ScriptRun& run, int pixelSize, bool bold) {
    TTF_Font* face = font(run.script, pixelSize, bold);
    if (!face || run.text.empty()) return {};
    const std::string utf8 = ScriptRuns::encodeUtf8(run.text);
    int width = 0, height = 0;
    if (TTF_SizeUTF8(face, utf8.c_str(), &width, &height) == 0 && width == 0) return {}; // only marks: nothing to see
    const SDL_Color white{255, 255, 255, 255};
    SdlHandle<SDL_Surface> surface = toRgba(TTF_RenderUTF8_Blended(face, utf8.c_str(), white));
    if (!surface) {
        warnOnce(std::string("text: cannot draw ") + std::string(fontScriptName(run.script)) + " text: " + TTF_GetError());
        return {};
    }
    if (run.script == FontScript::Emoji) {
        // The colour face has one fixed strike: scale its bitmaps to the text's line height.
        const float scale = emojiScale(face, pixelSize, bold);
        const int scaledWidth = int(float(surface->w) * scale + 0.5f);
        return {scaled(std::move(surface), scaledWidth, lineMetrics(pixelSize, bold).height), 0};
    }
    return {std::move(surface), lineMetrics(pixelSize, bold).ascent - TTF_FontAscent(face)};
}

RunImage FontLibrary::renderLine(std::string_view utf8, int pixelSize, bool bold) {
    std::vector<RunImage> images;
    int width = 0;
    int top = 0;
    int bottom = lineMetrics(pixelSize, bold).height;
    for (const ScriptRun& run : runsOf(utf8)) {
        RunImage image = renderRun(run, pixelSize, bold);
        if (!image.surface) continue;
        width += image.surface->w;
        top = std::min(top, image.top);
        bottom = std::max(bottom, image.top + image.surface->h);
        images.push_back(std::move(image));
    }
    if (images.empty()) return {};
    SdlHandle<SDL_Surface> line(SDL_CreateRGBSurfaceWithFormat(0, width, bottom - top, 32, SDL_PIXELFORMAT_RGBA32));
    if (!line) return {};
    SDL_FillRect(line.get(), nullptr, 0);
    int x = 0;
    for (RunImage& image : images) {
        SDL_Rect place{x, image.top - top, image.surface->w, image.surface->h};
        // Runs sit side by side, so copying keeps their straight alpha intact.
        SDL_SetSurfaceBlendMode(image.surface.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(image.surface.get(), nullptr, line.get(), &place);
        x += image.surface->w;
    }
    return {std::move(line), top};
}

void FontLibrary::closeAll() { library().closeFonts(); }

} // namespace platform
