/*
 * Percent-encodes the three parts of the link byte by byte, so a multi-byte UTF-8 character gives
 * one escape per byte, with a looser filter for the address than for the subject and body.
 */
#include "platform/support/MailtoLink.h"

#include <cstdio>

namespace Tovak::Support {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// The delimiters an address of a mailto URL may carry as they are.
bool IsAddressDelimiter(unsigned char c) {
    // '?', '#' and '&' are missing on purpose: left as they are, they would end the address or
    // separate fields, so "a?b" becomes "a%3Fb".
    constexpr std::string_view delimiters = "!$'()*+,;:@";
    return delimiters.find(static_cast<char>(c)) != std::string_view::npos;
}

void AddEncoded(std::string& out, unsigned char c) {
    char escape[4];
    // The unsigned type matters: a negative char would widen to an int and print as FFFFFFC3. '%',
    // two digits and the terminator fill the four bytes exactly.
    std::snprintf(escape, sizeof escape, "%%%02X", c);
    out += escape;
}

std::string EncodeAddress(std::string_view address) {
    std::string out;
    for (const char ch : address) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c) || IsAddressDelimiter(c)) {
            out += ch;
        } else {
            AddEncoded(out, c);
        }
    }
    return out;
}

// Line breaks of any kind become CR LF, as a mail body's lines are.
std::string EncodeText(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r' || c == '\n') {
            // Skips the LF of a CR LF pair, which would otherwise be written as two breaks.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            out += "%0D%0A";
        } else if (IsUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            AddEncoded(out, c);
        }
    }
    return out;
}

}  // namespace

std::string MailtoLink(std::string_view address, std::string_view subject, std::string_view body) {
    return "mailto:" + EncodeAddress(address) + "?subject=" + EncodeText(subject) +
           "&body=" + EncodeText(body);
}

}  // namespace Tovak::Support
