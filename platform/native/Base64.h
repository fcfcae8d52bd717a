#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tovak::Native {

// Standard base64 (RFC 4648) with padding.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Strict: none for white space, characters outside the alphabet, or missing or misplaced padding.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace Tovak::Native
