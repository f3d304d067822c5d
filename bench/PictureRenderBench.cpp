// The build's picture render, one picture at a time: a level picture of two emoji (shape, scale,
// composite, lossy WebP) and an emoji image on transparent. The whole render of the shipped
// content runs these on up to eight threads (docs/performance.md).

#include "tools/pictures/PictureRenderer.hpp"

#include <benchmark/benchmark.h>

namespace {

using tools::pictures::EmojiFont;
using tools::pictures::PictureRenderer;

void LevelPicture(benchmark::State& state) {
    const EmojiFont font(DUOGLYPH_EMOJI_FONT);
    const PictureRenderer renderer(font);
    for (auto _ : state) {
        const auto pixels = renderer.level({"\u2600\uFE0F", "\U0001F33C"});
        benchmark::DoNotOptimize(PictureRenderer::encode(*pixels, true));
    }
}
BENCHMARK(LevelPicture)->Unit(benchmark::kMillisecond);

void EmojiImage(benchmark::State& state) {
    const EmojiFont font(DUOGLYPH_EMOJI_FONT);
    const PictureRenderer renderer(font);
    for (auto _ : state) {
        const auto pixels = renderer.single("\U0001F42E", PictureRenderer::kEmojiSide);
        benchmark::DoNotOptimize(PictureRenderer::encode(*pixels, false));
    }
}
BENCHMARK(EmojiImage)->Unit(benchmark::kMillisecond);

} // namespace
