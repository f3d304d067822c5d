// The cross-promotion panel's icon packages: one 256x256 package checked and decoded, as a
// loading pass does for each promoted app (one a frame).

#include "services/PushIconPackage.hpp"

#include "platform/engine/Log.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <webp/encode.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kSide = 256;

/// An icon-like picture: a diagonal gradient with a lighter rounded square in the middle.
std::vector<std::uint8_t> iconPixels() {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(std::size_t(kSide) * kSide * 4);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // The strict comparisons put the square at 49 to 207 on both axes, 159 pixels a side.
            // Outside it no channel leaves the byte range before its cast: at x = y = 255 the sums
            // are 40 + 127 = 167, 90 + 85 = 175 and 200 - 127 = 73.
            const bool inner = x > 48 && x < 208 && y > 48 && y < 208;
            rgba.push_back(std::uint8_t(inner ? 250 : 40 + x / 2));
            rgba.push_back(std::uint8_t(inner ? 240 : 90 + y / 3));
            rgba.push_back(std::uint8_t(inner ? 230 : 200 - (x + y) / 4));
            rgba.push_back(255);
        }
    return rgba;
}

std::vector<std::uint8_t> pngPackage() {
    std::vector<std::uint8_t> rgba = iconPixels();
    // The surface borrows these pixels instead of copying them, so rgba has to stay alive and
    // unresized until SDL_FreeSurface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), kSide, kSide, 32, kSide * 4, SDL_PIXELFORMAT_RGBA32);
    // Five bytes a pixel against the four of the raw picture: 327,680 for 262,144, which leaves
    // room for PNG overhead even if nothing compresses.
    std::vector<std::uint8_t> out(std::size_t(kSide) * kSide * 5);
    SDL_RWops* stream = SDL_RWFromMem(out.data(), int(out.size()));
    // The last argument, 0, keeps the stream open, because its position afterwards is the length
    // of the PNG and is what trims the buffer.
    IMG_SavePNG_RW(surface, stream, 0);
    out.resize(std::size_t(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return out;
}

std::vector<std::uint8_t> webpPackage() {
    const std::vector<std::uint8_t> rgba = iconPixels();
    std::uint8_t* encoded = nullptr;
    // Lossy, at quality 85. The encoder allocates the output itself, so it is copied into the
    // vector and released with WebPFree.
    const std::size_t size = WebPEncodeRGBA(rgba.data(), kSide, kSide, kSide * 4, 85, &encoded);
    std::vector<std::uint8_t> out(encoded, encoded + size);
    WebPFree(encoded);
    return out;
}

// The package arrives already encoded, so only its decoding falls inside the timed loop.
void decode(benchmark::State& state, const std::vector<std::uint8_t>& package) {
    platform::Log::setMinimumLevel(platform::LogLevel::Error);
    for (auto _ : state) {
        auto image = services::PushIconPackage::decode(package, "bench");
        benchmark::DoNotOptimize(image);
    }
    state.counters["bytes"] = double(package.size());
}

void DecodePngIconPackage(benchmark::State& state) { decode(state, pngPackage()); }
void DecodeWebpIconPackage(benchmark::State& state) { decode(state, webpPackage()); }

} // namespace

BENCHMARK(DecodePngIconPackage)->Unit(benchmark::kMicrosecond);
BENCHMARK(DecodeWebpIconPackage)->Unit(benchmark::kMicrosecond);
