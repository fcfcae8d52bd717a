/*
 * Both operations get a one-bit mask from Bit, which checks the index first, so a bad index throws
 * before SetFlag writes anything. Unsigned arithmetic lets bit 31, the sign bit, be handled like
 * the others.
 */
#include "framework/utils/FlagUtils.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Tovak::Framework {

namespace {

std::uint32_t Bit(int index) {
    if (index < 0 || index > 31) {
        throw std::out_of_range("Flag index " + std::to_string(index) + " is outside 0..31");
    }
    return std::uint32_t{1} << index;
}

}  // namespace

void FlagUtils::SetFlag(int& flags, int index, bool value) {
    const std::uint32_t bit = Bit(index);
    const auto bits = static_cast<std::uint32_t>(flags);
    flags = static_cast<int>(value ? bits | bit : bits & ~bit);
}

bool FlagUtils::GetFlag(int flags, int index) {
    return (static_cast<std::uint32_t>(flags) & Bit(index)) != 0;
}

}  // namespace Tovak::Framework
