/*
 * Converts between raw bytes and spaced hexadecimal text for the encoding tests, rejecting
 * malformed test data with an exception.
 */
#pragma once

#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tovak::Api::Testing {

// Bytes from hexadecimal text such as "0A 03 61"; blanks are skipped.
inline std::string FromHex(std::string_view hex) {
    std::string bytes;
    // Holds the first digit of a pair until the second arrives; -1 means none is waiting. For "0A"
    // it goes from -1 to 0 and back.
    int high = -1;
    for (char c : hex) {
        if (c == ' ') {
            continue;
        }
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            throw std::invalid_argument("not a hexadecimal digit in test data");
        }
        // The cast matters: the character functions are undefined for negative char values.
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10;
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<char>(high * 16 + digit));
            high = -1;
        }
    }
    if (high >= 0) {
        throw std::invalid_argument("odd number of hexadecimal digits in test data");
    }
    return bytes;
}

// Hexadecimal text of bytes, for readable failure messages.
inline std::string ToHex(std::string_view bytes) {
    std::string hex;
    // Unsigned bytes keep 0xFF from printing as a sign-extended FFFFFFFF.
    for (unsigned char byte : bytes) {
        char pair[4];
        std::snprintf(pair, sizeof pair, "%02X", byte);
        if (!hex.empty()) {
            hex += ' ';
        }
        hex += pair;
    }
    return hex;
}

}  // namespace Tovak::Api::Testing
