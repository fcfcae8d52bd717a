#pragma once

// The two passes of BilinearStretch's row by row stretch (see BilinearStretch.cpp), in SSE2 (the baseline)
// and in AVX2 (eight pixels at a time, taken only where the processor has it): the same sums, the same
// bytes. Internal to the stretch; its tests compare the two.

#include <cstdint>

namespace Tovak::Engine::BilinearStretch::Passes {

// Each of count columns of the two source rows weighed by the rows' weights (7 bits, top's 128 - frac),
// a 16-bit word a channel (blue, green, red, alpha), into out.
void WeighSse2(const std::uint32_t* top, const std::uint32_t* bottom, int count, int frac,
               std::uint64_t* out);
void WeighAvx2(const std::uint32_t* top, const std::uint32_t* bottom, int count, int frac,
               std::uint64_t* out);

// Each of width pixels from its two weighed columns: the left one at columns[x] and the next, weighed by
// weights[4x] (the left's weight in the low 16 bits, the right's in the high, the same in each of four
// words), the sums cut to their whole parts at the end. weighed holds a column more than the last read.
void StretchSse2(const std::uint64_t* weighed, const int* columns, const std::int32_t* weights, int width,
                 std::uint32_t* out);
void StretchAvx2(const std::uint64_t* weighed, const int* columns, const std::int32_t* weights, int width,
                 std::uint32_t* out);

// Whether this processor runs AVX2 (asked once).
bool HasAvx2();

}  // namespace Tovak::Engine::BilinearStretch::Passes
