#include "platform/engine/render/BilinearStretch.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/engine/render/BilinearStretchPasses.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Tovak::Engine::BilinearStretch {
namespace {

constexpr int Precision = 7;
constexpr int FracOne = 1 << Precision;

int Index(int position) {
    return static_cast<int>(static_cast<std::uint32_t>(position) >> 16);
}

int Fraction(int position) {
    return static_cast<int>((static_cast<std::uint32_t>(position) >> (16 - Precision)) & (FracOne - 1));
}

// The first position (16.16, the first pixel's centre back to its origin), the step, and the pixels before
// the source's first and after its last-but-one that hold the edge.
struct Axis {
    int start = 0;
    int step = 0;
    int before = 0;
    int after = 0;
};

Axis Steps(int sourceSize, int targetSize) {
    Axis axis;
    axis.step = static_cast<int>((static_cast<std::uint32_t>(sourceSize) << 16) /
                                 static_cast<std::uint32_t>(targetSize));
    const std::int64_t half = std::int64_t{axis.step} * 0x8000;
    axis.start = static_cast<int>((half + 0x8000) >> 16) - 0x8000;
    int position = axis.start;
    for (int at = 0; at < targetSize; ++at) {
        if (position < 0) {
            ++axis.before;
        } else if (Index(position) > sourceSize - 2) {
            ++axis.after;
        }
        position += axis.step;
    }
    return axis;
}

// One pixel: the two columns' channels weighed by the rows' weights (7 bits), then by the columns' (7 bits),
// the sum cut to its whole part only at the end.
#if defined(__SSE2__)
struct Rows {
    __m128i top;
    __m128i bottom;
};

Rows RowWeights(int rowFrac) {
    return {_mm_set1_epi16(static_cast<short>(FracOne - rowFrac)),
            _mm_set1_epi16(static_cast<short>(rowFrac))};
}

std::uint32_t Pixel(const std::uint32_t* top, const std::uint32_t* bottom, int left, int right, int frac,
                    const Rows& rows) {
    const __m128i zero = _mm_setzero_si128();
    // The left and right texels' channels, a 16-bit word each: [left b g r a, right b g r a].
    const __m128i above =
        _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(top[left])),
                                             _mm_cvtsi32_si128(static_cast<int>(top[right]))),
                          zero);
    const __m128i below =
        _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(bottom[left])),
                                             _mm_cvtsi32_si128(static_cast<int>(bottom[right]))),
                          zero);
    const __m128i column =
        _mm_add_epi16(_mm_mullo_epi16(above, rows.top), _mm_mullo_epi16(below, rows.bottom));
    // Each channel's left and right side by side, weighed and summed in 32 bits.
    const __m128i pairs = _mm_unpacklo_epi16(column, _mm_srli_si128(column, 8));
    const __m128i weights = _mm_set_epi16(static_cast<short>(frac), static_cast<short>(FracOne - frac),
                                          static_cast<short>(frac), static_cast<short>(FracOne - frac),
                                          static_cast<short>(frac), static_cast<short>(FracOne - frac),
                                          static_cast<short>(frac), static_cast<short>(FracOne - frac));
    const __m128i sums = _mm_srli_epi32(_mm_madd_epi16(pairs, weights), 2 * Precision);
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(sums, sums), zero);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(bytes));
}

// The sums of one pixel's channels (32 bits each), weighed as Pixel weighs them: its left and right columns'
// channels, a 16-bit word each, in the low and high half of column.
__m128i Sums(__m128i column, int frac) {
    const __m128i pairs = _mm_unpacklo_epi16(column, _mm_srli_si128(column, 8));
    const __m128i weights = _mm_set1_epi32(static_cast<int>((static_cast<std::uint32_t>(frac) << 16) |
                                                            static_cast<std::uint32_t>(FracOne - frac)));
    return _mm_srli_epi32(_mm_madd_epi16(pairs, weights), 2 * Precision);
}

// Two neighbouring pixels of a row, each as Pixel gives it, stored side by side.
void TwoPixels(const std::uint32_t* top, const std::uint32_t* bottom, int first, int firstFrac, int second,
               int secondFrac, const Rows& rows, std::uint32_t* out) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i above = _mm_set_epi32(static_cast<int>(top[second + 1]), static_cast<int>(top[second]),
                                        static_cast<int>(top[first + 1]), static_cast<int>(top[first]));
    const __m128i below =
        _mm_set_epi32(static_cast<int>(bottom[second + 1]), static_cast<int>(bottom[second]),
                      static_cast<int>(bottom[first + 1]), static_cast<int>(bottom[first]));
    const __m128i firstColumn = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(above, zero), rows.top),
                                              _mm_mullo_epi16(_mm_unpacklo_epi8(below, zero), rows.bottom));
    const __m128i secondColumn = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(above, zero), rows.top),
                                               _mm_mullo_epi16(_mm_unpackhi_epi8(below, zero), rows.bottom));
    const __m128i words = _mm_packs_epi32(Sums(firstColumn, firstFrac), Sums(secondColumn, secondFrac));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(words, zero));
}

// A row of pixels in two passes, the same sums as Pixel's (see BilinearStretchPasses.h): first the two source
// rows weighed once for each column, then each pixel's two columns of those weighed by its column weights.
// A picture stretched up weighs each column once, not once for each pixel it lands on. The columns and
// weights of a target's pixels are the same on every row, so they are worked out once.
struct RowPlan {
    // Each pixel's left column (an edge pixel's edge column, weighed whole).
    std::vector<int> columns;
    // Each pixel's left and right weights, (left) | (right << 16), four times over.
    std::vector<std::int32_t> weights;
    // One row's columns weighed, four 16-bit words each, and a column more of nothing.
    std::vector<std::uint64_t> weighed;
};

RowPlan& Kept() {
    static RowPlan plan;  // main thread only, kept from stretch to stretch
    return plan;
}

std::int32_t ColumnWeights(int frac) {
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(frac) << 16) |
                                     static_cast<std::uint32_t>(FracOne - frac));
}

// Whether the two passes cost less than weighing each pixel's four texels: not for a picture stretched
// down to less than half, whose columns are mostly skipped.
bool ByRows(int sourceWidth, int width) {
    return sourceWidth <= 2 * width;
}
#else
struct Rows {
    std::uint32_t top;
    std::uint32_t bottom;
};

Rows RowWeights(int rowFrac) {
    return {static_cast<std::uint32_t>(FracOne - rowFrac), static_cast<std::uint32_t>(rowFrac)};
}

std::uint32_t Pixel(const std::uint32_t* top, const std::uint32_t* bottom, int left, int right, int frac,
                    const Rows& rows) {
    const std::uint32_t fw0 = static_cast<std::uint32_t>(frac),
                        fw1 = static_cast<std::uint32_t>(FracOne - frac);
    const std::uint32_t a = top[left], b = top[right], c = bottom[left], d = bottom[right];
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t l = ((a >> shift) & 0xFF) * rows.top + ((c >> shift) & 0xFF) * rows.bottom;
        const std::uint32_t r = ((b >> shift) & 0xFF) * rows.top + ((d >> shift) & 0xFF) * rows.bottom;
        out |= ((l * fw1 + r * fw0) >> (2 * Precision)) << shift;
    }
    return out;
}
#endif

// Whether the column's texel and the next, in both rows, are one colour (given in colour): whatever their
// weights, which sum to one, the pixel is then that colour to the bit, so it is written as it is. The flat
// parts of a picture (a panel's middle, the see-through inside of a ring) cost a comparison a pixel.
bool OneColour(const std::uint32_t* top, const std::uint32_t* bottom, int column, std::uint32_t& colour) {
    std::uint64_t above = 0;
    std::uint64_t below = 0;
    std::memcpy(&above, top + column, sizeof above);
    std::memcpy(&below, bottom + column, sizeof below);
    colour = static_cast<std::uint32_t>(above);
    return above == below && static_cast<std::uint32_t>(above >> 32) == colour;
}

bool Check() {
    constexpr int Width = 23;
    constexpr int Height = 17;
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(Width * Height));
    std::uint32_t state = 9;
    for (std::size_t at = 0; at < texels.size(); ++at) {
        state = state * 1664525u + 1013904223u;
        // Blocks of one colour (see-through and opaque) among texels that all differ.
        const std::size_t x = at % Width;
        const std::size_t y = at / Width;
        texels[at] = x < 9 && y < 8 ? 0u : x >= 14 && y >= 6 ? 0xFF2A7BC4u : state ^ (state << 9);
    }
    const SDL_Rect sizes[] = {{0, 0, 61, 40}, {0, 0, 9, 7}, {0, 0, 24, 16}, {0, 0, 1, 30}, {0, 0, 40, 1}};
    const SDL_Rect sources[] = {{0, 0, Width, Height}, {3, 2, 11, 9}, {5, 4, 1, 3}, {2, 6, 7, 1}};
    bool agrees = true;
    for (const SDL_Rect& source : sources) {
        for (const SDL_Rect& size : sizes) {
            if ((source.w == size.w && source.h == size.h) || !agrees) {
                continue;
            }
            SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(texels.data(), Width, Height, 32,
                                                                   Width * 4, SDL_PIXELFORMAT_ARGB8888);
            SDL_Surface* sdl =
                SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_ARGB8888);
            std::vector<std::uint32_t> ours(static_cast<std::size_t>(size.w * size.h));
            agrees = from != nullptr && sdl != nullptr && sdl->pitch == size.w * 4;
            if (agrees) {
                SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
                SDL_Rect in = source;
                SDL_Rect out = size;
                agrees = SDL_SoftStretchLinear(from, &in, sdl, &out) == 0;
                for (const Instructions instructions : {Instructions::Baseline, Widest()}) {
                    Draw({texels.data(), Width, Width, Height}, source, ours.data(), size.w, size.w, size.h,
                         instructions);
                    agrees = agrees && std::memcmp(sdl->pixels, ours.data(), ours.size() * 4) == 0;
                }
            }
            SDL_FreeSurface(sdl);
            SDL_FreeSurface(from);
        }
    }
    return agrees;
}

// Draw's rows, each at target + y x pitch, each handed to drawn (when given) once it is written.
void Stretch(const BlendedTriangles::Texels& texels, const SDL_Rect& source, std::uint32_t* target, int pitch,
             int width, int height, [[maybe_unused]] Instructions instructions,
             const std::function<void(int)>* drawn) {
    if (width <= 0 || height <= 0 || source.w <= 0 || source.h <= 0) {
        return;
    }
    const Axis across = Steps(source.w, width);
    const Axis down = Steps(source.h, height);
    const std::uint32_t* first =
        texels.words + static_cast<std::ptrdiff_t>(source.y) * texels.pitch + source.x;
    // A one-texel-wide source: its last-but-one is its only texel, weighed by nothing.
    const int lastPair = source.w >= 2 ? source.w - 2 : 0;
    const int lastRight = source.w >= 2 ? 1 : 0;
#if defined(__SSE2__)
    RowPlan* plan = nullptr;
    const bool wide = instructions == Instructions::Avx2 && Passes::HasAvx2();
    if (ByRows(source.w, width)) {
        plan = &Kept();
        plan->columns.resize(static_cast<std::size_t>(width));
        plan->weights.resize(static_cast<std::size_t>(width) * 4);
        plan->weighed.assign(static_cast<std::size_t>(source.w) + 1, 0);
        int position = across.start;
        for (int x = 0; x < width; ++x, position += across.step) {
            const auto at = static_cast<std::size_t>(x);
            const bool edge = x < across.before || x >= width - across.after;
            plan->columns[at] = !edge ? Index(position) : x < across.before ? 0 : lastPair + lastRight;
            std::fill_n(plan->weights.begin() + static_cast<std::ptrdiff_t>(at * 4), 4,
                        ColumnWeights(edge ? 0 : Fraction(position)));
        }
    }
    const std::uint32_t* weighedTop = nullptr;
    const std::uint32_t* weighedBottom = nullptr;
    int weighedFrac = -1;
#endif
    int rowPosition = down.start;
    for (int y = 0; y < height; ++y) {
        const bool padded = y < down.before || y > height - 1 - down.after;
        int row = Index(rowPosition);
        int rowFrac = Fraction(rowPosition);
        const std::uint32_t* top = nullptr;
        const std::uint32_t* bottom = nullptr;
        if (padded) {
            row = y < down.before ? 0 : source.h - 1;
            rowFrac = 0;
            top = first + static_cast<std::ptrdiff_t>(row) * texels.pitch;
            bottom = top;
        } else {
            top = first + static_cast<std::ptrdiff_t>(row) * texels.pitch;
            bottom = top + texels.pitch;
        }
        rowPosition += down.step;
        const Rows rows = RowWeights(rowFrac);
        std::uint32_t* out = target + static_cast<std::ptrdiff_t>(y) * pitch;
#if defined(__SSE2__)
        if (plan != nullptr) {
            // Rows weighed alike (the held edge rows) are weighed once.
            if (top != weighedTop || bottom != weighedBottom || rowFrac != weighedFrac) {
                (wide ? Passes::WeighAvx2 : Passes::WeighSse2)(top, bottom, source.w, rowFrac,
                                                               plan->weighed.data());
                weighedTop = top;
                weighedBottom = bottom;
                weighedFrac = rowFrac;
            }
            (wide ? Passes::StretchAvx2 : Passes::StretchSse2)(plan->weighed.data(), plan->columns.data(),
                                                               plan->weights.data(), width, out);
            if (drawn != nullptr) {
                (*drawn)(y);
            }
            continue;
        }
#endif
        int x = 0;
        for (; x < across.before; ++x) {
            out[x] = Pixel(top, bottom, 0, 0, 0, rows);
        }
        int position = across.start + across.before * across.step;
        const int middle = width - across.before - across.after;
        int at = 0;
#if defined(__SSE2__)
        for (; at + 1 < middle; at += 2, x += 2) {
            const int first = Index(position);
            const int second = Index(position + across.step);
            std::uint32_t one = 0;
            std::uint32_t two = 0;
            if (OneColour(top, bottom, first, one) && OneColour(top, bottom, second, two)) {
                out[x] = one;
                out[x + 1] = two;
            } else {
                TwoPixels(top, bottom, first, Fraction(position), second, Fraction(position + across.step),
                          rows, out + x);
            }
            position += 2 * across.step;
        }
#endif
        for (; at < middle; ++at, ++x) {
            const int column = Index(position);
            std::uint32_t one = 0;
            out[x] = OneColour(top, bottom, column, one)
                         ? one
                         : Pixel(top, bottom, column, column + 1, Fraction(position), rows);
            position += across.step;
        }
        for (; x < width; ++x) {
            out[x] = Pixel(top, bottom, lastPair + lastRight, lastPair + lastRight, FracOne, rows);
        }
        if (drawn != nullptr) {
            (*drawn)(y);
        }
    }
}

}  // namespace

void Draw(const BlendedTriangles::Texels& texels, const SDL_Rect& source, std::uint32_t* target, int pitch,
          int width, int height, Instructions instructions) {
    Stretch(texels, source, target, pitch, width, height, instructions, nullptr);
}

void DrawByRow(const BlendedTriangles::Texels& texels, const SDL_Rect& source, std::uint32_t* row, int width,
               int height, const std::function<void(int)>& drawn, Instructions instructions) {
    Stretch(texels, source, row, 0, width, height, instructions, &drawn);
}

bool AgreesWithSdl() {
    static const bool agrees = Check();
    return agrees;
}

Instructions Widest() {
#if defined(__SSE2__)
    return Passes::HasAvx2() ? Instructions::Avx2 : Instructions::Baseline;
#else
    return Instructions::Baseline;
#endif
}

}  // namespace Tovak::Engine::BilinearStretch
