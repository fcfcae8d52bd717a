/*
 * Stretches one row of pixels in two passes: the first weighs two source rows into four 16-bit
 * words per column, the second weighs each pixel's two neighbouring columns and packs the sums
 * into bytes. The weighing pass must fill the weighed columns before the stretching pass reads
 * them. The AVX2 versions do the same arithmetic eight at a time and leave the remainder to the
 * SSE2 code, so both give the same bytes. A caller asks HasAvx2 before it picks them.
 */
#include "platform/engine/render/BilinearStretchPasses.h"

#if defined(__SSE2__)

#include <immintrin.h>

namespace Tovak::Engine::BilinearStretch::Passes {
namespace {

// Seven bits is the most that fits: a channel of 255 weighed by 128 is 32640, still a positive
// signed 16-bit word, which _mm_madd_epi16 needs. Eight bits would give 65280, read there as
// negative.
constexpr int Precision = 7;
constexpr int FracOne = 1 << Precision;

// The channel sums of the pixel whose left column is at column, 32 bits each, cut to their whole parts:
// the left and right columns' words side by side, weighed.
__m128i Sums(const std::uint64_t* weighed, int column, const std::int32_t* weights) {
    // Reads 16 bytes, the column and the one after it, even where the right weight is 0. The
    // buffer therefore needs one readable column past the last.
    const __m128i both = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weighed + column));
    const __m128i pairs = _mm_unpacklo_epi16(both, _mm_srli_si128(both, 8));
    // For example, column words 12800 and 25600 (100 and 200, each times 128) with weights 96 and
    // 32 sum to 2048000, and shifting by 14 gives 125. The shift drops the fraction without
    // rounding.
    return _mm_srli_epi32(_mm_madd_epi16(pairs, _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights))),
                          2 * Precision);
}

// The sums are at most 255, so neither saturating pack changes a value; the pixel ends up in the
// low 32 bits.
std::uint32_t Packed(__m128i sums) {
    const __m128i words = _mm_packs_epi32(sums, sums);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
}

// Keeping only the low 16 bits of each product loses nothing, as the two weights add up to 128 and
// the total stays within 32640.
__m128i Weighed(__m128i above, __m128i below, __m128i top, __m128i bottom) {
    return _mm_add_epi16(_mm_mullo_epi16(above, top), _mm_mullo_epi16(below, bottom));
}

// Finishes the columns from at onwards one by one, so no load reaches past the end of a row. With
// at equal to count it writes nothing.
void WeighRest(const std::uint32_t* top, const std::uint32_t* bottom, int at, int count, __m128i topWeight,
               __m128i bottomWeight, std::uint64_t* out) {
    const __m128i zero = _mm_setzero_si128();
    for (; at < count; ++at) {
        const __m128i above = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(top[at])), zero);
        const __m128i below = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(bottom[at])), zero);
        // Stores 8 bytes, exactly one column, which leaves the spare column after the last
        // untouched.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + at),
                         Weighed(above, below, topWeight, bottomWeight));
    }
}

}  // namespace

// A frac of 0 weighs the top row by 128 and the bottom by 0, so bottom may then be the same row as
// top.
void WeighSse2(const std::uint32_t* top, const std::uint32_t* bottom, int count, int frac,
               std::uint64_t* out) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i topWeight = _mm_set1_epi16(static_cast<short>(FracOne - frac));
    const __m128i bottomWeight = _mm_set1_epi16(static_cast<short>(frac));
    int at = 0;
    // Four texels widen to 32 bytes, hence two stores for each load.
    for (; at + 4 <= count; at += 4) {
        const __m128i above = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + at));
        const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + at));
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(out + at),
            Weighed(_mm_unpacklo_epi8(above, zero), _mm_unpacklo_epi8(below, zero), topWeight, bottomWeight));
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(out + at + 2),
            Weighed(_mm_unpackhi_epi8(above, zero), _mm_unpackhi_epi8(below, zero), topWeight, bottomWeight));
    }
    WeighRest(top, bottom, at, count, topWeight, bottomWeight, out);
}

// Each pixel owns four entries of weights, one for each channel, so the weights advance four times
// as fast as x.
void StretchSse2(const std::uint64_t* weighed, const int* columns, const std::int32_t* weights, int width,
                 std::uint32_t* out) {
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        const std::int32_t* w = weights + 4 * x;
        const __m128i first =
            _mm_packs_epi32(Sums(weighed, columns[x], w), Sums(weighed, columns[x + 1], w + 4));
        const __m128i second =
            _mm_packs_epi32(Sums(weighed, columns[x + 2], w + 8), Sums(weighed, columns[x + 3], w + 12));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(first, second));
    }
    for (; x < width; ++x) {
        out[x] = Packed(Sums(weighed, columns[x], weights + 4 * x));
    }
}

#if defined(__x86_64__) || defined(__i386__)

// The target attribute lets this function use AVX2 in a build whose baseline is SSE2; running it
// on a processor without AVX2 is an illegal instruction.
__attribute__((target("avx2"))) void WeighAvx2(const std::uint32_t* top, const std::uint32_t* bottom,
                                               int count, int frac, std::uint64_t* out) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i topWeight = _mm256_set1_epi16(static_cast<short>(FracOne - frac));
    const __m256i bottomWeight = _mm256_set1_epi16(static_cast<short>(frac));
    int at = 0;
    for (; at + 8 <= count; at += 8) {
        const __m256i above = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(top + at));
        const __m256i below = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bottom + at));
        // Columns 0, 1 | 4, 5 and 2, 3 | 6, 7 (the halves unpack apart), put back in order.
        const __m256i low =
            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(above, zero), topWeight),
                             _mm256_mullo_epi16(_mm256_unpacklo_epi8(below, zero), bottomWeight));
        const __m256i high =
            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(above, zero), topWeight),
                             _mm256_mullo_epi16(_mm256_unpackhi_epi8(below, zero), bottomWeight));
        // 0x20 joins the two low halves (columns 0 to 3), 0x31 the two high halves (columns 4 to
        // 7).
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + at), _mm256_permute2x128_si256(low, high, 0x20));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + at + 4),
                            _mm256_permute2x128_si256(low, high, 0x31));
    }
    // The upper halves cleared before SSE2's instructions, which would otherwise wait on them.
    _mm256_zeroupper();
    WeighRest(top, bottom, at, count, _mm_set1_epi16(static_cast<short>(FracOne - frac)),
              _mm_set1_epi16(static_cast<short>(frac)), out);
}

namespace {

// Two neighbouring pixels' channel sums, the first's in the low half.
__attribute__((target("avx2"))) __m256i TwoSums(const std::uint64_t* weighed, int first, int second,
                                                const std::int32_t* weights) {
    // Two separate loads, because neighbouring pixels may share a column or lie several columns
    // apart.
    const __m256i both = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(weighed + first))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(weighed + second)), 1);
    const __m256i pairs = _mm256_unpacklo_epi16(both, _mm256_srli_si256(both, 8));
    return _mm256_srli_epi32(
        _mm256_madd_epi16(pairs, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights))),
        2 * Precision);
}

}  // namespace

__attribute__((target("avx2"))) void StretchAvx2(const std::uint64_t* weighed, const int* columns,
                                                 const std::int32_t* weights, int width, std::uint32_t* out) {
    // Pixels 0 2 4 6 | 1 3 5 7 after packing the pairs' sums, put back in order.
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const std::int32_t* w = weights + 4 * x;
        const int* c = columns + x;
        // The packs work within each 128-bit half, so this holds pixels 0 and 2 in the low half, 1
        // and 3 in the high.
        const __m256i first =
            _mm256_packs_epi32(TwoSums(weighed, c[0], c[1], w), TwoSums(weighed, c[2], c[3], w + 8));
        const __m256i second =
            _mm256_packs_epi32(TwoSums(weighed, c[4], c[5], w + 16), TwoSums(weighed, c[6], c[7], w + 24));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x),
                            _mm256_permutevar8x32_epi32(_mm256_packus_epi16(first, second), order));
    }
    _mm256_zeroupper();
    // The up to seven pixels left over. The weighed columns are passed from their start, since the
    // entries of columns count from there and not from x.
    StretchSse2(weighed, columns + x, weights + 4 * x, width - x, out + x);
}

// The processor is asked on the first call only; later calls return the kept answer.
bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

#else

// On other processors the AVX2 names remain callable and run the SSE2 passes.
void WeighAvx2(const std::uint32_t* top, const std::uint32_t* bottom, int count, int frac,
               std::uint64_t* out) {
    WeighSse2(top, bottom, count, frac, out);
}

void StretchAvx2(const std::uint64_t* weighed, const int* columns, const std::int32_t* weights, int width,
                 std::uint32_t* out) {
    StretchSse2(weighed, columns, weights, width, out);
}

bool HasAvx2() {
    return false;
}

#endif

}  // namespace Tovak::Engine::BilinearStretch::Passes

#endif
