// Micro-benchmarks of the font file's two loops over the whole atlas: reading
// the pixel plane out of the 24-bit surface, and run-length encoding it. Both
// run on the heavy job's atlas, DejaVu Sans at 150 points in a 2048 texture
// with the extended set: 4,194,304 pixels of real glyphs, mostly black or
// solid white with antialiased edges. Throughput is in plane bytes per second.
#include "app/pixel_size.h"
#include "atlas/atlas.h"
#include "atlas/libraries.h"
#include "fontfile/pixel_reader.h"
#include "fontfile/rle.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int heavy_point_size = 150;
constexpr int heavy_texture_size = 2048;

// The heavy job's atlas, rendered once for every benchmark of the process.
class HeavyAtlas {
public:
    HeavyAtlas()
    {
        font_.reset(TTF_OpenFont(GLYPHKILN_BENCH_FONT, pixel_size_for_points(heavy_point_size)));
        if (font_) {
            TTF_SetFontStyle(font_.get(), TTF_STYLE_NORMAL);
            atlas_ = render_atlas(font_.get(), heavy_texture_size, false, true);
        }
    }

    // Null when the font could not be opened or the atlas not be made.
    const SDL_Surface* surface() const { return atlas_.get(); }

private:
    TtfLibrary ttf_;
    FontHandle font_;
    SdlLibrary sdl_;
    SurfaceHandle atlas_;
};

const HeavyAtlas& heavy_atlas()
{
    static const HeavyAtlas atlas;
    return atlas;
}

// The atlas's pixel plane: what rle_encode is given in a run.
std::vector<std::uint8_t> read_plane(const SDL_Surface* surface)
{
    std::vector<std::uint8_t> plane(static_cast<std::size_t>(surface->w) *
                                    static_cast<std::size_t>(surface->h));
    read_pixel_plane(surface, surface->h, plane.data());
    return plane;
}

void read_pixel_plane_of_heavy_atlas(benchmark::State& state)
{
    const SDL_Surface* const surface = heavy_atlas().surface();
    if (surface == nullptr) {
        state.SkipWithError("cannot render the atlas from " GLYPHKILN_BENCH_FONT);
        return;
    }
    std::vector<std::uint8_t> plane(static_cast<std::size_t>(surface->w) *
                                    static_cast<std::size_t>(surface->h));
    // The loop variable only counts the iterations.
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
        read_pixel_plane(surface, surface->h, plane.data());
        benchmark::DoNotOptimize(plane.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(plane.size()));
}

void rle_encode_heavy_atlas(benchmark::State& state)
{
    const SDL_Surface* const surface = heavy_atlas().surface();
    if (surface == nullptr) {
        state.SkipWithError("cannot render the atlas from " GLYPHKILN_BENCH_FONT);
        return;
    }
    const std::vector<std::uint8_t> plane = read_plane(surface);
    std::vector<std::uint8_t> runs(2 * plane.size());
    std::int32_t run_bytes = 0;
    // The loop variable only counts the iterations.
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
        run_bytes = rle_encode(runs.data(), plane.data(), static_cast<std::int32_t>(plane.size()));
        benchmark::DoNotOptimize(run_bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(plane.size()));
    state.counters["run_bytes"] = run_bytes;
}

}  // namespace

BENCHMARK(read_pixel_plane_of_heavy_atlas)->Unit(benchmark::kMicrosecond);
BENCHMARK(rle_encode_heavy_atlas)->Unit(benchmark::kMicrosecond);
