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
#include <cstring>
#include <optional>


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

/// An axis-aligned rectangle of one colour over a rectangle of its texture: what most quads are.
struct PlainQuad {
    SDL_FRect target;
    SDL_FRect uv;  ///< in 0..1, top-left origin
    SDL_Color color;
};

bool near(float a, float b) { return std::abs(a - b) < 1e-3f; }

/// The quad the six vertices of two triangles make, when they make a plain one (no rotation,
/// no mirrored texture, one colour).
std::optional<PlainQuad> plainQuad(const std::vector<SDL_Vertex>& v) {
    if (v.size() != 6) return std::nullopt;
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (const SDL_Vertex& p : v) {
        x0 = std::min(x0, p.position.x), x1 = std::max(x1, p.position.x);
        y0 = std::min(y0, p.position.y), y1 = std::max(y1, p.position.y);
    }
    PlainQuad q{{x0, y0, x1 - x0, y1 - y0}, {}, v[0].color};
    bool seenMin = false, seenMax = false;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    for (const SDL_Vertex& p : v) {
        const bool left = near(p.position.x, x0), top = near(p.position.y, y0);
        if ((!left && !near(p.position.x, x1)) || (!top && !near(p.position.y, y1))) return std::nullopt;
        if (std::memcmp(&p.color, &q.color, sizeof(SDL_Color)) != 0) return std::nullopt;
        if (left && top) seenMin = true, u0 = p.tex_coord.x, v0 = p.tex_coord.y;
        if (!left && !top) seenMax = true, u1 = p.tex_coord.x, v1 = p.tex_coord.y;
    }
    // Every vertex must also carry the texture coordinate of its corner.
    for (const SDL_Vertex& p : v) {
        const float u = near(p.position.x, x0) ? u0 : u1, w = near(p.position.y, y0) ? v0 : v1;
        if (!near(p.tex_coord.x, u) || !near(p.tex_coord.y, w)) return std::nullopt;
    }
    if (!seenMin || !seenMax || u1 <= u0 || v1 <= v0) return std::nullopt;
    q.uv = {u0, v0, u1 - u0, v1 - v0};
    return q;
}

void drawPlainQuad(SDL_Renderer* renderer, const PlainQuad& quad, SDL_Texture* texture) {
    const SDL_Color c = quad.color;
    if (!texture) {
        // An opaque fill needs no blending, which the software renderer skips per pixel.
        SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &quad.target);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);  // untextured geometry blends by it
        return;
    }
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const SDL_Rect source{int(std::lround(quad.uv.x * float(width))), int(std::lround(quad.uv.y * float(height))),
                          int(std::lround(quad.uv.w * float(width))), int(std::lround(quad.uv.h * float(height)))};
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(renderer, texture, &source, &quad.target);
}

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
    // Plain quads take the renderer's copy, which the software renderer blits several times
    // faster than it fills triangles.
    if (const auto quad = plainQuad(vertices_)) drawPlainQuad(renderer_, *quad, uploaded);
    else SDL_RenderGeometry(renderer_, uploaded, vertices_.data(), int(vertices_.size()), nullptr, 0);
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
