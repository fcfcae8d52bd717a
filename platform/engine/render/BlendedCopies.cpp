/*
 * Blends unscaled copies of 32-bit ARGB texels straight into a surface's rows, aiming at the exact
 * bytes SDL's own renderer would leave. Draw cuts the copy to clip and surface, then hands each
 * row to a memcpy, a plain blend or a modulated one; DrawFlat cuts likewise but works out the
 * single texel's share once for the whole rectangle. The row blends run an SSE2 loop over groups
 * of four pixels and a scalar loop over what remains, so a change to one loop must be made in the
 * other. Check draws small pictures both ways and compares them, and AgreesWithSdl keeps its
 * answer, which OnSurface::Copy asks for before it draws here.
 */
#include "platform/engine/render/BlendedCopies.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/engine/render/SdlColor.h"
#include "platform/engine/render/SdlComparison.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Tovak::Engine::BlendedCopies {
namespace {

// SDL's per-pixel-alpha blitter: see-through texels leave their pixel, opaque ones replace it, the rest
// give (s a >> 8) + (d (255 - a) >> 8) a channel, the texel's alpha taken as s 255 >> 8.
std::uint32_t BlendPlain(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    // The two shortcuts change the result, not just the speed: blended at alpha 0, a channel of
    // 200 would become 200 x 255 >> 8 = 199, and an opaque texel would lose one in the same way.
    if (a == 0) {
        return d;
    }
    if (a == 255) {
        return s;
    }
    const std::uint32_t keep = 255 - a;
    std::uint32_t out = 0;
    // Half-opaque red 0x80FF0000 over opaque blue 0xFF0000FF: a = 128, keep = 127, red 255 x 128
    // >> 8 = 127, blue 255 x 127 >> 8 = 126, alpha 127 + 126 = 253, so 0xFD7F007E. The two parts
    // of a channel sum to 254 at most, so nothing carries into the channel above.
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t channel = (((s >> shift) & 0xFF) * a >> 8) + (((d >> shift) & 0xFF) * keep >> 8);
        out |= channel << shift;
    }
    return out | ((((a * 255) >> 8) + ((d >> 24) * keep >> 8)) << 24);
}

void BlendPlainRow(const std::uint32_t* source, std::uint32_t* target, int count) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi32(255);
    const __m128i lanes = _mm_set1_epi16(0xFF);
    // The texel's alpha is multiplied by 255, its colours by its alpha.
    const __m128i alphaWords = _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
    // Whole groups only, so no load or store reaches past the row; the scalar loop below finishes
    // the last one to three pixels.
    for (; x + 4 <= count; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
        const __m128i a = _mm_srli_epi32(s, 24);
        const __m128i clear = _mm_cmpeq_epi32(a, zero);
        const __m128i solid = _mm_cmpeq_epi32(a, full);
        // One mask bit a byte: 0xFFFF means all four texels are see-through, and the target is
        // neither read nor written.
        if (_mm_movemask_epi8(clear) == 0xFFFF) {
            continue;
        }
        auto* out = reinterpret_cast<__m128i*>(target + x);
        if (_mm_movemask_epi8(solid) == 0xFFFF) {
            _mm_storeu_si128(out, s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(out);
        // Each pixel's alpha in its four 16-bit words.
        const __m128i twice = _mm_or_si128(a, _mm_slli_epi32(a, 16));
        // Low takes pixels 0 and 1, high 2 and 3, the same split as the byte unpacking of s and d
        // below.
        const __m128i alphaLow = _mm_unpacklo_epi32(twice, twice);
        const __m128i alphaHigh = _mm_unpackhi_epi32(twice, twice);
        auto blend = [&](__m128i sWords, __m128i dWords, __m128i alpha) {
            // Or-ing 255 into the alpha word makes its factor 255 whatever the alpha. The xor with
            // 0xFF is 255 - alpha, since alpha fits in eight bits. Products reach 65025, which
            // fits an unsigned word, hence the logical shifts.
            const __m128i byTexel = _mm_mullo_epi16(sWords, _mm_or_si128(alpha, alphaWords));
            const __m128i byPixel = _mm_mullo_epi16(dWords, _mm_xor_si128(alpha, lanes));
            return _mm_add_epi16(_mm_srli_epi16(byTexel, 8), _mm_srli_epi16(byPixel, 8));
        };
        const __m128i low = blend(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), alphaLow);
        const __m128i high = blend(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), alphaHigh);
        const __m128i blended = _mm_packus_epi16(low, high);
        // In a mixed group the see-through and opaque pixels must not take the blended value,
        // which is one too low for them in nonzero channels; they get d and s back whole, as
        // BlendPlain's shortcuts give.
        const __m128i kept = _mm_or_si128(clear, solid);
        const __m128i result = _mm_or_si128(_mm_andnot_si128(kept, blended),
                                            _mm_or_si128(_mm_and_si128(clear, d), _mm_and_si128(solid, s)));
        _mm_storeu_si128(out, result);
    }
#endif
    for (; x < count; ++x) {
        target[x] = BlendPlain(source[x], target[x]);
    }
}

// SDL's general blitter: the texel modulated (a x b / 255 a channel), its colours multiplied by its alpha
// below 255, then s + (255 - a) d / 255.
// Taken by itself, each step gives the same bytes for a see-through or an opaque texel as the blitter's own
// shortcuts do, so four pixels go through them alike; x / 255 is (x + 1 + (x >> 8)) >> 8 for every product of
// two bytes.
void BlendModulatedRow(const std::uint32_t* source, std::uint32_t* target, int count, SDL_Color modulation) {
    // The flags only save work in the scalar loop: multiplying by 255 and dividing by 255 changes
    // nothing, so the SSE2 loop modulates without asking.
    const bool colour = modulation.r != 255 || modulation.g != 255 || modulation.b != 255;
    const bool alpha = modulation.a != 255;
    const std::uint32_t mr = modulation.r, mg = modulation.g, mb = modulation.b, ma = modulation.a;
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi16(1);
    const __m128i full = _mm_set1_epi16(0xFF);
    const __m128i alphaWords = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const auto m = [](std::uint32_t value) { return static_cast<short>(value); };
    // Listed from the highest word down, so from the lowest it reads blue, green, red, alpha, the
    // order in which an ARGB8888 word unpacks on a little-endian processor.
    const __m128i modulate = _mm_set_epi16(m(ma), m(mr), m(mg), m(mb), m(ma), m(mr), m(mg), m(mb));
    // Exact division by 255: 200 x 120 = 24000 gives (24000 + 1 + 93) >> 8 = 94, where 24000 >> 8
    // alone gives 93. The largest product, 65025, sums to 65280 and still fits the word.
    auto divide = [&](__m128i products) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(products, one), _mm_srli_epi16(products, 8)), 8);
    };
    auto blend = [&](__m128i texels, __m128i pixels) {
        const __m128i modulated = divide(_mm_mullo_epi16(texels, modulate));
        // Each pixel's alpha in its colour words, 255 in its alpha word.
        const __m128i alphas = _mm_shufflehi_epi16(_mm_shufflelo_epi16(modulated, _MM_SHUFFLE(3, 3, 3, 3)),
                                                   _MM_SHUFFLE(3, 3, 3, 3));
        // With 255 in the alpha word, the next multiply and divide leave alpha as it is while the
        // colours are scaled by it.
        const __m128i weights =
            _mm_or_si128(_mm_andnot_si128(alphaWords, alphas), _mm_and_si128(alphaWords, full));
        const __m128i premultiplied = divide(_mm_mullo_epi16(modulated, weights));
        const __m128i kept = divide(_mm_mullo_epi16(pixels, _mm_sub_epi16(full, alphas)));
        // The first term is at most a and the second at most 255 - a, so no word passes 255 and
        // the later pack saturates nothing.
        return _mm_add_epi16(premultiplied, kept);
    };
    for (; x + 4 <= count; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
        auto* out = reinterpret_cast<__m128i*>(target + x);
        const __m128i d = _mm_loadu_si128(out);
        const __m128i low = blend(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i high = blend(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(out, _mm_packus_epi16(low, high));
    }
#endif
    for (; x < count; ++x) {
        const std::uint32_t s = source[x];
        std::uint32_t a = s >> 24, r = (s >> 16) & 0xFF, g = (s >> 8) & 0xFF, b = s & 0xFF;
        if (colour) {
            r = r * mr / 255;
            g = g * mg / 255;
            b = b * mb / 255;
        }
        if (alpha) {
            a = a * ma / 255;
        }
        // Tested after the modulation, which can bring a faint texel down to nothing: alpha 1
        // under a modulation of 140 is 140 / 255 = 0.
        if (a == 0) {
            continue;
        }
        if (a == 255) {
            target[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
            continue;
        }
        r = r * a / 255;
        g = g * a / 255;
        b = b * a / 255;
        const std::uint32_t d = target[x];
        const std::uint32_t keep = 255 - a;
        target[x] = ((a + keep * (d >> 24) / 255) << 24) | ((r + keep * ((d >> 16) & 0xFF) / 255) << 16) |
                    ((g + keep * ((d >> 8) & 0xFF) / 255) << 8) | (b + keep * (d & 0xFF) / 255);
    }
}

// BlendPlainRow's and BlendModulatedRow's sums over texels all of one colour: the texel's part of each sum
// worked out once (the same steps on the same words), each pixel's part as those rows weigh it.
#if defined(__SSE2__)
void BlendFlatRow(std::uint32_t* target, int count, __m128i texelPart, __m128i keep, bool modulated) {
    // The caller passes texelPart already weighed, as words for two equal pixels, and 255 minus
    // the final alpha in all eight words of keep. modulated picks the division by 255 of
    // BlendModulatedRow, otherwise the shift of BlendPlainRow; it must match the way texelPart was
    // made.
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi16(1);
    auto weigh = [&](__m128i pixels) {
        const __m128i products = _mm_mullo_epi16(pixels, keep);
        return _mm_add_epi16(
            texelPart,
            modulated
                ? _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(products, one), _mm_srli_epi16(products, 8)), 8)
                : _mm_srli_epi16(products, 8));
    };
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        auto* out = reinterpret_cast<__m128i*>(target + x);
        const __m128i d = _mm_loadu_si128(out);
        _mm_storeu_si128(
            out, _mm_packus_epi16(weigh(_mm_unpacklo_epi8(d, zero)), weigh(_mm_unpackhi_epi8(d, zero))));
    }
    // The remainder goes through the same weigh, one pixel in the low four words; only the low 32
    // bits of the packed result are kept, so the upper half does not matter.
    for (; x < count; ++x) {
        const __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(target[x])), zero);
        target[x] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(weigh(d), zero)));
    }
}
#endif

// Draws the same copies through SDL and through this code and gives up at the first difference. It
// also answers false when the comparison cannot be set up, which leaves the drawing to SDL.
bool Check() {
    constexpr int Width = 61;
    constexpr int Height = 9;
    constexpr int Size = 48;
    SdlComparison sides(Size, Width, Height, 5, 3, 7);
    bool agrees = sides.Ready();
    if (agrees) {
        // The clip spans columns 2 to 44, so a copy placed at x = -3 is cut at both sides to 43
        // pixels: ten groups of four and three left over, which exercises both loops.
        const SDL_Rect clip{2, 1, Size - 5, Size - 3};
        const SDL_Rect source{1, 0, Width - 1, Height};
        struct Kind {
            SDL_Color modulation;
            SDL_BlendMode blend;
        };
        const Kind kinds[] = {{{255, 255, 255, 255}, SDL_BLENDMODE_BLEND},
                              {{255, 255, 255, 255}, SDL_BLENDMODE_NONE},
                              {{255, 255, 255, 140}, SDL_BLENDMODE_BLEND},
                              {{200, 120, 255, 255}, SDL_BLENDMODE_BLEND},
                              {{90, 250, 31, 200}, SDL_BLENDMODE_BLEND}};
        for (const Kind& kind : kinds) {
            // The copies start at y = -1, 6, and so on up to 41: the first loses two rows at the
            // top, and the last keeps five of its nine at the bottom.
            for (int row = 0; row < Size && agrees; row += Height - 2) {
                const SDL_Rect at{-3, row - 1, source.w, source.h};
                sides.CopyBySdl(clip, source, at, kind.modulation, kind.blend);
                Draw(sides.ours, clip, {sides.texels.data(), Width, Width, Height}, source, at.x, at.y,
                     kind.modulation, kind.blend);
                agrees = sides.Same();
            }
        }
        // Texels all of one colour, see-through, in between and opaque, blended flat.
        for (const std::uint32_t texel : {0x00A0B0C0u, 0x8C3A7FD2u, 0x05FFFFFFu, 0xFFD54F19u}) {
            std::fill(sides.texels.begin(), sides.texels.end(), texel);
            sides.Upload();
            for (const Kind& kind : kinds) {
                // DrawFlat takes no blend mode and always blends, so the unblended kind has no
                // counterpart here.
                if (kind.blend != SDL_BLENDMODE_BLEND || !agrees) {
                    continue;
                }
                const SDL_Color m = kind.modulation;
                SDL_SetTextureColorMod(sides.texture, m.r, m.g, m.b);
                SDL_SetTextureAlphaMod(sides.texture, m.a);
                SDL_SetTextureBlendMode(sides.texture, SDL_BLENDMODE_BLEND);
                sides.Reset();
                const SDL_Rect at{-3, 5, source.w, source.h};
                SDL_RenderSetClipRect(sides.renderer, &clip);
                SDL_RenderCopy(sides.renderer, sides.texture, &source, &at);
                // SDL_RenderCopy may only queue the copy; the flush makes SDL write the pixels
                // before they are compared.
                SDL_RenderFlush(sides.renderer);
                DrawFlat(sides.ours, clip, texel, at, m);
                agrees = sides.Same();
            }
        }
    }
    return agrees;
}

}  // namespace

void Draw(SDL_Surface* target, const SDL_Rect& clip, const BlendedTriangles::Texels& texels,
          const SDL_Rect& source, int x, int y, SDL_Color modulation, SDL_BlendMode blend) {
    int sx = source.x, sy = source.y, w = source.w, h = source.h;
    // The target inside the clip and the surface.
    const int left = std::max(clip.x, 0), top = std::max(clip.y, 0);
    const int right = std::min(clip.x + clip.w, target->w), bottom = std::min(clip.y + clip.h, target->h);
    // The source start moves with the target's, so each pixel keeps its texel: x = -3 with left =
    // 2 turns sx 1 into 6 and a width of 60 into 55.
    if (x < left) {
        sx += left - x;
        w -= left - x;
        x = left;
    }
    if (y < top) {
        sy += top - y;
        h -= top - y;
        y = top;
    }
    // A copy wholly beyond the right or bottom edge gives a negative size here, caught by the test
    // below.
    w = std::min(w, right - x);
    h = std::min(h, bottom - y);
    if (w <= 0 || h <= 0) {
        return;
    }
    auto* pixels = static_cast<std::uint8_t*>(target->pixels);
    const bool plain = White(modulation);
    for (int row = 0; row < h; ++row) {
        // The texels' pitch counts 32-bit words, the surface's counts bytes, hence the cast only
        // after the row offset is added.
        const std::uint32_t* from = texels.words + static_cast<std::ptrdiff_t>(sy + row) * texels.pitch +
                                    static_cast<std::ptrdiff_t>(sx);
        auto* to =
            reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y + row) * target->pitch) +
            x;
        // The modulation is ignored on this path, so an unblended copy must come unmodulated;
        // OnSurface::Copy sees to that.
        if (blend == SDL_BLENDMODE_NONE) {
            std::memcpy(to, from, static_cast<std::size_t>(w) * 4);
        } else if (plain) {
            BlendPlainRow(from, to, w);
        } else {
            BlendModulatedRow(from, to, w, modulation);
        }
    }
}

void DrawFlat(SDL_Surface* target, const SDL_Rect& clip, std::uint32_t texel, const SDL_Rect& rect,
              SDL_Color modulation) {
    // Cut as in Draw, but with no source to move along, since the texels are all alike.
    const int left = std::max({clip.x, 0, rect.x}), top = std::max({clip.y, 0, rect.y});
    const int right = std::min({clip.x + clip.w, target->w, rect.x + rect.w});
    const int bottom = std::min({clip.y + clip.h, target->h, rect.y + rect.h});
    if (right <= left || bottom <= top) {
        return;
    }
    const int w = right - left;
    auto* pixels = static_cast<std::uint8_t*>(target->pixels);
    auto rowAt = [&](int y) {
        return reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * target->pitch) +
               left;
    };
#if defined(__SSE2__)
    const bool modulated = !White(modulation);
    const __m128i zero = _mm_setzero_si128();
    const __m128i texelWords = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(texel)), zero);
    // Replaced below by the modulated alpha, on which the early return and keep depend.
    std::uint32_t alpha = texel >> 24;
    __m128i texelPart;
    if (modulated) {
        // BlendModulatedRow's steps on the texel: modulated, then its colours by its alpha.
        const __m128i one = _mm_set1_epi16(1);
        const __m128i full = _mm_set1_epi16(0xFF);
        const __m128i alphaWords = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
        const auto m = [](std::uint32_t value) { return static_cast<short>(value); };
        const __m128i modulate =
            _mm_set_epi16(m(modulation.a), m(modulation.r), m(modulation.g), m(modulation.b), m(modulation.a),
                          m(modulation.r), m(modulation.g), m(modulation.b));
        auto divide = [&](__m128i products) {
            return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(products, one), _mm_srli_epi16(products, 8)),
                                  8);
        };
        const __m128i texelModulated = divide(_mm_mullo_epi16(texelWords, modulate));
        const __m128i alphas = _mm_shufflehi_epi16(
            _mm_shufflelo_epi16(texelModulated, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i weights =
            _mm_or_si128(_mm_andnot_si128(alphaWords, alphas), _mm_and_si128(alphaWords, full));
        texelPart = divide(_mm_mullo_epi16(texelModulated, weights));
        // Every word of alphas holds the modulated alpha, so any would do. A texel alpha of 140
        // under a modulation of 200 gives 28000 / 255 = 109, and keep becomes 146.
        alpha = static_cast<std::uint32_t>(_mm_extract_epi16(alphas, 0));
    } else {
        // BlendPlainRow's: the colours by the texel's alpha, its alpha by 255.
        const __m128i alphaWords = _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
        texelPart = _mm_srli_epi16(
            _mm_mullo_epi16(texelWords, _mm_or_si128(_mm_set1_epi16(static_cast<short>(alpha)), alphaWords)),
            8);
    }
    // Needed for the plain blend, which would otherwise take one off each nonzero channel of the
    // target.
    if (alpha == 0) {
        return;
    }
    // A modulated opaque texel must not be filled in, as its colours differ from texel; the blend
    // below gives them exactly, with keep 0. An unmodulated one must be, as its texelPart is one
    // too low in nonzero channels.
    if (alpha == 255 && !modulated) {
        for (int y = top; y < bottom; ++y) {
            std::fill_n(rowAt(y), w, texel);
        }
        return;
    }
    const __m128i keep = _mm_set1_epi16(static_cast<short>(255 - alpha));
    for (int y = top; y < bottom; ++y) {
        BlendFlatRow(rowAt(y), w, texelPart, keep, modulated);
    }
#else
    // Draw's own rows over a row of the texel.
    std::vector<std::uint32_t> row(static_cast<std::size_t>(w), texel);
    for (int y = top; y < bottom; ++y) {
        if (White(modulation)) {
            BlendPlainRow(row.data(), rowAt(y), w);
        } else {
            BlendModulatedRow(row.data(), rowAt(y), w, modulation);
        }
    }
#endif
}

// The check runs on the first call only; later calls return the kept answer.
bool AgreesWithSdl() {
    static const bool agrees = Check();
    return agrees;
}

}  // namespace Tovak::Engine::BlendedCopies
