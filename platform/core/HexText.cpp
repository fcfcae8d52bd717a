/*
 * Writes the high half of a byte first; the cast to unsigned keeps bytes from 0x80 up from giving
 * a negative index.
 */
#include "platform/core/HexText.h"

namespace Tovak::Core {

std::string LowerHex(std::string_view bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text.push_back(Digits[byte >> 4]);
        text.push_back(Digits[byte & 0x0F]);
    }
    return text;
}

}  // namespace Tovak::Core
