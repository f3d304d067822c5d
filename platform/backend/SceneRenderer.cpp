#include "platform/backend/SceneRenderer.hpp"

#include "platform/backend/FontLibrary.hpp"
#include "platform/backend/SdlTexture.hpp"
#include "platform/ui/Camera2D.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/LineRenderer.hpp"
#include "platform/ui/ParticleEffect.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/SpriteRenderer.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// How far italic runs lean: horizontal shift per unit of height above the baseline.
constexpr float kItalicSlant = 0.2f;
// Text images are checked for staleness once in this many frames.
constexpr long kTextSweepFrames = 60;

Uint8 channel(float value) { return Uint8(std::lround(clamp01(value) * 255.0f)); }

SDL_Color toSdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// Screen pixels (y up) to the renderer's pixels (y down).
SDL_FPoint toRenderer(Vec2 screen) { return {screen.x, float(Screen::height()) - screen.y}; }

// How many screen pixels one local unit spans vertically: the size text is rendered at.
float verticalScale(const Affine2D& m) { return std::sqrt(m.c * m.c + m.d * m.d); }

const SpriteRef* spriteOf(const DrawItem& item) {
    switch (item.kind) {
    case DrawKind::Image: return &static_cast<const Image*>(item.source)->sprite();
    case DrawKind::Sprite: return &static_cast<const SpriteRenderer*>(item.source)->sprite();
    case DrawKind::Particles: return &static_cast<const ParticleEffect*>(item.source)->sprite();
    case DrawKind::Line:
    case DrawKind::Text: return nullptr;
    }
    return nullptr;
}

void buildMesh(const DrawItem& item, UiMesh& out) {
    switch (item.kind) {
    case DrawKind::Image: static_cast<const Image*>(item.source)->buildMesh(out); break;
    case DrawKind::Sprite: static_cast<const SpriteRenderer*>(item.source)->buildMesh(out); break;
    case DrawKind::Line: static_cast<const LineRenderer*>(item.source)->buildMesh(out); break;
    case DrawKind::Particles: static_cast<const ParticleEffect*>(item.source)->buildMesh(out); break;
    case DrawKind::Text: break;
    }
}

std::string textImageKey(const ScriptRun& run, int pixelSize, bool bold) {
    std::string key = std::to_string(int(run.script)) + (bold ? "b" : "r") + std::to_string(pixelSize) + ":";
    return key + ScriptRuns::encodeUtf8(run.text);
}

} // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

SceneRenderer::~SceneRenderer() {
    textImages_.clear();
    SdlTexture::forgetRenderer(renderer_);
}

void SceneRenderer::draw() {
    ++frame_;
    const Camera2D* camera = Camera2D::main();
    const SDL_Color clear = toSdl(camera ? camera->backgroundColor() : Color{0, 0, 0, 1});
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    list_.collect();
    for (const DrawItem& item : list_.items()) {
        if (item.alpha > 0) drawItem(item);
    }
    if (frame_ % kTextSweepFrames == 0) dropStaleTextImages();
}

void SceneRenderer::drawItem(const DrawItem& item) {
    if (item.kind == DrawKind::Text) {
        drawText(*static_cast<const Text*>(item.source), item);
        return;
    }
    mesh_.clear();
    buildMesh(item, mesh_);
    const SpriteRef* sprite = spriteOf(item);
    drawMesh(mesh_, item.toScreen, item.alpha, sprite && *sprite ? (*sprite)->texture.get() : nullptr);
}

void SceneRenderer::drawMesh(const UiMesh& mesh, const Affine2D& toScreen, float alpha, Texture* texture) {
    if (mesh.empty()) return;
    // A texture made before the backend's factory was installed has no pixels: the mesh shows its colour.
    auto* pixels = dynamic_cast<SdlTexture*>(texture);
    SDL_Texture* uploaded = pixels ? pixels->on(renderer_) : nullptr;
    vertices_.clear();
    for (const UiVertex& v : mesh) {
        Color color = v.color;
        color.a *= alpha;
        vertices_.push_back({toRenderer(toScreen.apply(v.position)), toSdl(color), {v.uv.x, 1.0f - v.uv.y}});
    }
    SDL_RenderGeometry(renderer_, uploaded, vertices_.data(), int(vertices_.size()), nullptr, 0);
}

void SceneRenderer::drawText(const Text& text, const DrawItem& item) {
    const float pixelScale = verticalScale(item.toScreen);
    if (pixelScale <= 0 || !std::isfinite(pixelScale)) return;
    for (const TextLine& line : text.layout().lines())
        for (const PlacedRun& run : line.runs) drawPlacedRun(run, text, item, pixelScale);
}

void SceneRenderer::drawPlacedRun(const PlacedRun& run, const Text& text, const DrawItem& item, float pixelScale) {
    const bool bold = run.style == FontStyle::Bold;
    const int pixelSize = std::clamp(int(std::lround(run.size * pixelScale)), 1, FontLibrary::kMaxPixelSize);
    const float toLocal = 1.0f / pixelScale;
    const int ascent = FontLibrary::lineMetrics(pixelSize, bold).ascent;
    Color color = multiply(run.color, text.tint());
    color.a *= item.alpha;
    float x = run.position.x;
    for (const ScriptRun& scriptRun : FontLibrary::runsOf(run.text)) {
        const TextImage& image = textImage(scriptRun, pixelSize, bold);
        if (!image.texture) continue;
        const float width = float(image.texture->width()) * toLocal;
        const float top = run.position.y + float(ascent - image.top) * toLocal;
        const float bottom = top - float(image.texture->height()) * toLocal;
        const float lean = run.italic ? kItalicSlant : 0.0f;
        auto corner = [&](float cx, float cy) { return Vec2{cx + (cy - run.position.y) * lean, cy}; };
        // Emoji keep their own colours; only the alpha fades them.
        const Color tint = scriptRun.script == FontScript::Emoji ? Color{1, 1, 1, color.a} : color;
        const UiMesh quad{{corner(x, bottom), {0, 0}, tint},        {corner(x, top), {0, 1}, tint},
                          {corner(x + width, top), {1, 1}, tint},   {corner(x, bottom), {0, 0}, tint},
                          {corner(x + width, top), {1, 1}, tint},   {corner(x + width, bottom), {1, 0}, tint}};
        drawMesh(quad, item.toScreen, 1, image.texture.get()); // the item's alpha is in the tint already
        x += width;
    }
}

const SceneRenderer::TextImage& SceneRenderer::textImage(const ScriptRun& run, int pixelSize, bool bold) {
    auto [it, inserted] = textImages_.try_emplace(textImageKey(run, pixelSize, bold));
    TextImage& image = it->second;
    image.lastUsed = frame_;
    if (!inserted) return image;
    RunImage drawn = FontLibrary::renderRun(run, pixelSize, bold);
    if (drawn.surface) {
        image.texture = std::make_shared<SdlTexture>(std::move(drawn.surface));
        image.top = drawn.top;
    }
    return image;
}

void SceneRenderer::dropStaleTextImages() {
    std::erase_if(textImages_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kTextKeepFrames; });
}

} // namespace platform
