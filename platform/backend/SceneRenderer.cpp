/*
 * Rebuilds the whole frame description on every draw, compares it with the previous one and paints
 * only the damaged rectangles. Drawables become meshes or text quads in current_, damage_ is
 * worked out from the two frames, and paint() replays the stored calls that touch it. The frames
 * are then swapped, so previous_ describes what the picture now shows. An output that loses its
 * pixels is painted through canvas_, and the caller must follow draw() with show() to bring that
 * picture onto it.
 */
#include "platform/backend/SceneRenderer.hpp"

#include "platform/backend/FontLibrary.hpp"
#include "platform/backend/SdlTexture.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Camera2D.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/LineRenderer.hpp"
#include "platform/ui/ParticleEffect.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/SpriteRenderer.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace platform {
namespace {

// How far italic runs lean: horizontal shift per unit of height above the baseline.
constexpr float kItalicSlant = 0.2f;
// The caches are checked for pictures unused too long once in this many frames.
constexpr long kSweepFrames = 60;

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
    // Modulation stays on the texture after a copy, and several quads may share one texture, so
    // both values are set anew each time.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(renderer, texture, &quad.source, &quad.target);
}

// How many screen pixels one local unit spans vertically: the size text is rendered at.
float verticalScale(const Affine2D& m) { return std::sqrt(m.c * m.c + m.d * m.d); }

// The casts are unchecked, here and in buildMesh(), so an item's kind must match the real type of
// its source. Null means the kind has no sprite, and its mesh is drawn in vertex colours.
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
    // Text never gets this far: addItem() sends it to addText(), which makes its quads run by run.
    case DrawKind::Text: break;
    }
}

// A renderer that cannot be queried counts as not software, and then gets no stretch cache.
bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

} // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Output output)
    : renderer_(renderer), output_(output), software_(isSoftware(renderer)) {
    if (software_) stretch_.emplace(renderer);
}

// The renderer is not owned but must still be alive here: the textures made with it are released
// first, and its uploads are forgotten last.
SceneRenderer::~SceneRenderer() {
    canvas_.reset();
    stretch_.reset();
    texts_ = {};
    SdlTexture::forgetRenderer(renderer_);
}

bool SceneRenderer::draw() {
    ++frame_;
    build();
    if (stretch_) stretch_->finishFrame();
    // Without a picture of its own, a lost output is drawn whole every frame.
    const bool whole = std::exchange(redrawAll_, false) || (output_ == Output::Lost && !canvas_);
    if (whole) damage_.setWhole(current_);
    else damage_.compare(previous_, current_, software_);
    const bool changed = !damage_.empty();
    if (changed) {
        // If the canvas cannot be bound, drawing goes straight to the output, whose old pixels
        // cannot be relied on, so the damage grows to the whole frame.
        if (!bindTarget()) damage_.setWhole(current_);
        paint();
        // Back to the default target, so that show() and the present reach the window and not the
        // canvas.
        if (output_ == Output::Lost) SDL_SetRenderTarget(renderer_, nullptr);
    }
    // Swapping also hands the older frame's buffers to the next build(). It happens for unchanged
    // frames too, which costs nothing since both describe the same picture.
    std::swap(previous_, current_);
    if (frame_ % kSweepFrames == 0) {
        texts_.dropUnused(frame_);
        if (stretch_) stretch_->dropUnused(frame_);
    }
    return changed;
}

void SceneRenderer::show() {
    // Without a canvas the frame was drawn directly on the output, and there is nothing to copy.
    if (output_ != Output::Lost || !canvas_) return;
    SDL_RenderCopy(renderer_, canvas_.get(), nullptr, nullptr);
}

void SceneRenderer::build() {
    const Camera2D* camera = Camera2D::main();
    current_.begin(Screen::width(), Screen::height(), camera ? camera->backgroundColor() : Color{0, 0, 0, 1});
    list_.collect();
    for (const DrawItem& item : list_.items()) {
        if (item.alpha <= 0) continue;
        current_.beginItem(item.source);
        addItem(item);
        current_.endItem();
    }
}

void SceneRenderer::addItem(const DrawItem& item) {
    if (item.kind == DrawKind::Text) {
        addText(*static_cast<const Text*>(item.source), item);
        return;
    }
    mesh_.clear();
    buildMesh(item, mesh_);
    const SpriteRef* sprite = spriteOf(item);
    // Either the pointer or the sprite reference behind it may be empty; both cases pass a null
    // texture.
    addMesh(mesh_.data(), mesh_.size(), item.toScreen, item.alpha, sprite && *sprite ? (*sprite)->texture.get() : nullptr);
}

void SceneRenderer::addMesh(const UiVertex* mesh, std::size_t count, const Affine2D& toScreen, float alpha,
                            Texture* texture) {
    // A texture made before the backend's factory was installed has no pixels: the mesh shows its colour.
    auto* pixels = dynamic_cast<SdlTexture*>(texture);
    SDL_Texture* uploaded = pixels ? pixels->on(renderer_) : nullptr;
    DrawCommand* command = current_.addMesh(mesh, count, toScreen, alpha, pixels, uploaded);
    // The command is altered in place at once, while the pointer still holds: the next mesh may
    // move the array.
    if (command && stretch_) stretch_->substitute(*command, frame_);
}

void SceneRenderer::addText(const Text& text, const DrawItem& item) {
    const float pixelScale = verticalScale(item.toScreen);
    // The scale is divided by later, so zero is refused. NaN passes the first test, as it compares
    // false, and is caught by the second.
    if (pixelScale <= 0 || !std::isfinite(pixelScale)) return;
    for (const TextLine& line : text.layout().lines())
        for (const PlacedRun& run : line.runs) addPlacedRun(run, text, item, pixelScale);
}

void SceneRenderer::addPlacedRun(const PlacedRun& run, const Text& text, const DrawItem& item, float pixelScale) {
    const bool bold = run.style == FontStyle::Bold;
    // Size 14 at scale 1.5 is rendered at 21 pixels; a size that rounds to 0 is raised to 1.
    const int pixelSize = std::clamp(int(std::lround(run.size * pixelScale)), 1, FontLibrary::kMaxPixelSize);
    // Converts picture pixels back to local units, since toScreen scales them up again: at scale
    // 1.5, 21 pixels span 14 units.
    const float toLocal = 1.0f / pixelScale;
    const RunPicture& picture = texts_.picture(run.text, pixelSize, bold, frame_);
    Color color = multiply(run.color, text.tint());
    color.a *= item.alpha;
    float x = run.position.x;
    for (const RunPiece& piece : picture.pieces) {
        const float width = float(piece.texture->width()) * toLocal;
        // y runs up from the baseline here, while piece.top counts down from the picture's top.
        // With the baseline at 0, ascent 12, piece.top 2 and scale 2, the top is at 5; a piece 14
        // pixels high then ends at -2.
        const float top = run.position.y + float(picture.ascent - piece.top) * toLocal;
        const float bottom = top - float(piece.texture->height()) * toLocal;
        const float lean = run.italic ? kItalicSlant : 0.0f;
        // Points on the baseline stay put: in an italic run a corner 10 above it moves 2 to the
        // right, and one below it moves left.
        auto corner = [&](float cx, float cy) { return Vec2{cx + (cy - run.position.y) * lean, cy}; };
        // Emoji keep their own colours; only the alpha fades them.
        const Color tint = piece.emoji ? Color{1, 1, 1, color.a} : color;
        // Two triangles sharing the diagonal from bottom left to top right. Upright runs can pass
        // as plain quads and be copied; the slant makes italic ones go as geometry.
        const std::array<UiVertex, 6> quad{{{corner(x, bottom), {0, 0}, tint},      {corner(x, top), {0, 1}, tint},
                                            {corner(x + width, top), {1, 1}, tint}, {corner(x, bottom), {0, 0}, tint},
                                            {corner(x + width, top), {1, 1}, tint}, {corner(x + width, bottom), {1, 0}, tint}}};
        addMesh(quad.data(), quad.size(), item.toScreen, 1, piece.texture.get()); // the item's alpha is in the tint already
        // The advance leaves the lean out, as every piece leans from the same baseline and
        // neighbours still meet edge to edge.
        x += width;
    }
}

// Points the renderer at the picture; false for a lost output whose picture cannot be made.
bool SceneRenderer::bindTarget() {
    if (output_ == Output::Kept) return true;
    const SDL_Rect area = current_.area();
    int width = 0, height = 0;
    if (canvas_) SDL_QueryTexture(canvas_.get(), nullptr, nullptr, &width, &height);
    if (!canvas_ || width != area.w || height != area.h) {
        canvas_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, area.w, area.h));
        if (!canvas_) {
            // The flag is set at the first refusal, so a failure repeated every frame is logged
            // once.
            if (!std::exchange(canvasRefused_, true))
                Log::warning(std::string("backend: no texture to keep the frame in (") + SDL_GetError() +
                             "); every frame is drawn whole");
            return false;
        }
        SDL_SetTextureBlendMode(canvas_.get(), SDL_BLENDMODE_NONE);
        // A new texture holds no earlier frame to draw over, so rectangles alone would leave the
        // rest undefined.
        damage_.setWhole(current_);
    }
    if (SDL_SetRenderTarget(renderer_, canvas_.get()) == 0) return true;
    // With the canvas gone, the next draw() paints everything and tries to make a new one.
    canvas_.reset();
    return false;
}

void SceneRenderer::paint() {
    const SDL_Color c = current_.clearColor();
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    if (damage_.whole()) {
        SDL_RenderClear(renderer_);
        for (const FrameItem& item : current_.items()) paintItem(item);
        return;
    }
    // Each rectangle is wiped to the background and gets every drawable touching it again, in draw
    // order, clipped to it. A drawable across two rectangles is painted once for each, and the
    // opaque wipe keeps translucent pixels from blending twice where they overlap.
    for (const SDL_Rect& rect : damage_.rects()) {
        SDL_RenderSetClipRect(renderer_, &rect);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        // Set again for each rectangle, because drawPlainQuad() changes the draw colour when it
        // fills.
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderFillRect(renderer_, &rect);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        for (const FrameItem& item : current_.items())
            if (SDL_HasIntersection(&item.bounds, &rect)) paintItem(item);
    }
    // The clip stays set until removed and would cut off later drawing on this target.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneRenderer::paintItem(const FrameItem& item) {
    const auto& commands = current_.commands();
    const auto& vertices = current_.vertices();
    // Calls run in the order they were added, so later meshes of a drawable land over earlier
    // ones.
    for (int i = item.firstCommand; i < item.firstCommand + item.commandCount; ++i) {
        const DrawCommand& command = commands[std::size_t(i)];
        if (command.plain) drawPlainQuad(renderer_, command.quad, command.texture);
        else SDL_RenderGeometry(renderer_, command.texture, &vertices[std::size_t(command.firstVertex)], command.vertexCount,
                                nullptr, 0);
    }
}

} // namespace platform
