/*
 * Computes the hash one bit at a time, with no table and no state kept between calls.
 */
#include "platform/engine/animation/StringToHash.h"

#include <cstdint>

namespace Tovak::Engine {

int StringToHash(std::string_view name) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : name) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit) {
            // The mask 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so
            // the polynomial is applied only then.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return static_cast<int>(~crc);
}

}  // namespace Tovak::Engine
