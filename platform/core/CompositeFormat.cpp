/*
 * Fills composite format strings such as "{0,-8:X4}" from a list of arguments. FormatList copies
 * plain text and reads each item through ItemReader: index, optional width, optional format. The
 * argument then becomes text through DefaultText or NumericText and is padded to the width.
 * Malformed items, indexes out of range and unsupported formats all end in a FormatException with
 * the position, so no partial result is returned.
 */
#include "platform/core/CompositeFormat.h"

#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "platform/core/FormatException.h"

namespace Tovak::Core {

namespace {

// Indexes and widths beyond this are refused rather than read into an overflow.
constexpr int MaxNumber = 1'000'000;

// A cursor over the format text, which it views and does not own, so the text must outlive it.
class ItemReader {
public:
    explicit ItemReader(std::string_view format) : format_(format) {}

    [[noreturn]] void Fail(std::size_t position, std::string_view why) const {
        throw FormatException(
            fmt::format("Bad composite format at position {}: {} in \"{}\"", position, why, format_));
    }

    std::size_t Position() const { return pos_; }
    bool AtEnd() const { return pos_ >= format_.size(); }
    // The '\0' at the end matches no digit, space or brace, so loops that peek stop there by
    // themselves.
    char Peek() const { return AtEnd() ? '\0' : format_[pos_]; }
    // Does not check for the end; call it just after AtEnd or Peek has shown a character.
    char Take() { return format_[pos_++]; }
    void SkipSpaces() {
        while (Peek() == ' ') {
            ++pos_;
        }
    }

    // Takes nothing when there is no digit, which leaves the choice of error message to the
    // caller.
    std::optional<int> Number() {
        if (Peek() < '0' || Peek() > '9') {
            return std::nullopt;
        }
        int value = 0;
        while (Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + (Take() - '0');
            // Checked after each digit, so the value never exceeds 9,999,999 and cannot overflow:
            // 999999 passes, 1000000 fails.
            if (value >= MaxNumber) {
                Fail(pos_, "a number is too large");
            }
        }
        return value;
    }

    // The format of an item, up to its closing brace (not taken).
    std::string_view FormatText() {
        const std::size_t start = pos_;
        while (!AtEnd() && Peek() != '}') {
            if (Peek() == '{') {
                Fail(pos_, "a '{' inside a format item");
            }
            ++pos_;
        }
        return format_.substr(start, pos_ - start);
    }

private:
    std::string_view format_;
    std::size_t pos_ = 0;
};

std::string FloatingDefault(double value, bool single) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // A float is narrowed back first, so that 0.1f prints as "0.1" and not with the extra digits
    // of its double value.
    std::string text = single ? fmt::format("{}", static_cast<float>(value)) : fmt::format("{}", value);
    // Writes the exponent as in "1E+20". NaN and infinity have already returned, so no other 'e'
    // can occur.
    for (char& c : text) {
        if (c == 'e') {
            c = 'E';
        }
    }
    return text;
}

std::string DefaultText(const FormatArg& arg) {
    switch (arg.GetType()) {
        case FormatArg::Type::Bool:
            return arg.AsBool() ? "True" : "False";
        case FormatArg::Type::Char:
            return std::string(1, arg.AsChar());
        case FormatArg::Type::Signed:
            return fmt::format("{}", arg.AsSigned());
        case FormatArg::Type::Unsigned:
            return fmt::format("{}", arg.AsUnsigned());
        case FormatArg::Type::Float:
            return FloatingDefault(arg.AsDouble(), true);
        case FormatArg::Type::Double:
            return FloatingDefault(arg.AsDouble(), false);
        case FormatArg::Type::String:
            return std::string(arg.AsString());
        case FormatArg::Type::Custom:
            return arg.WriteCustom();
    }
    return {};
}

// The argument under a standard numeric format ("D5", "x", "F2"); no value when the format does not
// apply to it.
std::optional<std::string> NumericText(const FormatArg& arg, std::string_view specifier) {
    // The specifier must not be empty; FormatList sends empty ones to DefaultText.
    const char letter = specifier.front();
    std::optional<int> precision;
    if (specifier.size() > 1) {
        // One letter and at most two digits, so the precision is 0 to 99 and "D100" is refused.
        if (specifier.size() > 3) {
            return std::nullopt;
        }
        int value = 0;
        for (char c : specifier.substr(1)) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            value = value * 10 + (c - '0');
        }
        precision = value;
    }
    const bool isSigned = arg.GetType() == FormatArg::Type::Signed;
    const bool isInteger = isSigned || arg.GetType() == FormatArg::Type::Unsigned;
    const bool isFloating =
        arg.GetType() == FormatArg::Type::Float || arg.GetType() == FormatArg::Type::Double;
    switch (letter) {
        case 'G':
        case 'g':
            // Without a precision this is the default text; "G5" is refused rather than ignored.
            return precision || !(isInteger || isFloating) ? std::nullopt : std::optional(DefaultText(arg));
        case 'D':
        case 'd': {
            if (!isInteger) {
                return std::nullopt;
            }
            const int digits = precision.value_or(1);
            if (isSigned && arg.AsSigned() < 0) {
                // The magnitude of the smallest value does not fit its own type; unsigned arithmetic does.
                const unsigned long long magnitude = 0ULL - static_cast<unsigned long long>(arg.AsSigned());
                // The sign stands outside the digit count: -5 with "D3" gives "-005".
                return fmt::format("-{:0{}}", magnitude, digits);
            }
            return isSigned ? fmt::format("{:0{}}", arg.AsSigned(), digits)
                            : fmt::format("{:0{}}", arg.AsUnsigned(), digits);
        }
        case 'X':
        case 'x': {
            if (!isInteger) {
                return std::nullopt;
            }
            // Negative numbers show their two's complement at the argument's own width.
            unsigned long long bits =
                isSigned ? static_cast<unsigned long long>(arg.AsSigned()) : arg.AsUnsigned();
            // Just narrower types need the mask, and shifting by the full 64 bits would be
            // undefined. A 4-byte -1 keeps 32 bits and shows as "FFFFFFFF".
            if (arg.IntegerSize() < sizeof(bits)) {
                bits &= (1ULL << (arg.IntegerSize() * 8)) - 1;
            }
            const int digits = precision.value_or(1);
            return letter == 'X' ? fmt::format("{:0{}X}", bits, digits)
                                 : fmt::format("{:0{}x}", bits, digits);
        }
        case 'F':
        case 'f': {
            const int decimals = precision.value_or(2);
            if (isFloating) {
                const double value = arg.AsDouble();
                if (!std::isfinite(value)) {
                    return DefaultText(arg);
                }
                return fmt::format("{:.{}f}", value, decimals);
            }
            if (isInteger) {
                // Appends zeros to the digits instead of going through a double, so large integers
                // stay exact: 9007199254740993 with "F2" gives "9007199254740993.00".
                const std::string whole = DefaultText(arg);
                return decimals == 0 ? whole
                                     : whole + "." + std::string(static_cast<std::size_t>(decimals), '0');
            }
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        // Skips UTF-8 continuation bytes (binary 10xxxxxx), so "é" counts as one although it takes
        // two bytes.
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

}  // namespace

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    ItemReader in(format);
    std::string out;
    // An estimate to save reallocations; the text may grow beyond it.
    out.reserve(format.size() + 16 * args.size());
    while (!in.AtEnd()) {
        const std::size_t at = in.Position();
        const char c = in.Take();
        // Outside an item a closing brace must be doubled; "}}" gives one.
        if (c == '}') {
            if (in.Peek() != '}') {
                in.Fail(at, "a '}' without its '{' (write \"}}\" for a brace)");
            }
            in.Take();
            out += '}';
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (in.Peek() == '{') {
            in.Take();
            out += '{';
            continue;
        }

        // The index must follow the brace directly: "{ 0}" fails, while spaces after the index are
        // skipped.
        const std::optional<int> index = in.Number();
        if (!index) {
            in.Fail(at, in.AtEnd() ? "a format item is not closed"
                                   : "a format item must start with an argument index");
        }
        in.SkipSpaces();
        int width = 0;
        bool leftAlign = false;
        if (in.Peek() == ',') {
            in.Take();
            in.SkipSpaces();
            if (in.Peek() == '-') {
                in.Take();
                leftAlign = true;
            }
            const std::optional<int> alignment = in.Number();
            if (!alignment) {
                in.Fail(in.Position(), "an alignment must be a number");
            }
            width = *alignment;
            in.SkipSpaces();
        }
        std::string_view specifier;
        if (in.Peek() == ':') {
            in.Take();
            specifier = in.FormatText();
        }
        // Catches both a missing closing brace and stray text, as in "{0 x}".
        if (in.Peek() != '}') {
            in.Fail(at, in.AtEnd() ? "a format item is not closed" : "a format item has unexpected text");
        }
        in.Take();
        // Checked after the item is fully read, so a syntax error is reported before a missing
        // argument.
        if (static_cast<std::size_t>(*index) >= args.size()) {
            in.Fail(at, fmt::format("item {{{}}} names argument {} but only {} argument{} given", *index,
                                    *index, args.size(), args.size() == 1 ? " was" : "s were"));
        }

        const FormatArg& arg = args[static_cast<std::size_t>(*index)];
        std::string text;
        // These types drop the format without an error: "{0:D5}" with the string "ab" gives "ab".
        const bool ignoresFormat = arg.GetType() == FormatArg::Type::String ||
                                   arg.GetType() == FormatArg::Type::Bool ||
                                   arg.GetType() == FormatArg::Type::Char;
        if (specifier.empty() || ignoresFormat) {
            text = DefaultText(arg);
        } else if (auto numeric = NumericText(arg, specifier)) {
            text = std::move(*numeric);
        } else {
            // Custom arguments with a format also end here, since NumericText has no form for
            // them.
            in.Fail(at, fmt::format("the format \"{}\" is not supported for argument {}", specifier, *index));
        }

        const std::size_t length = CodePoints(text);
        // The comparison keeps the unsigned subtraction from wrapping. "abc" in width 6 gets 3
        // spaces; longer text is never cut.
        const std::size_t padding = static_cast<std::size_t>(width) > length ? width - length : 0;
        if (!leftAlign) {
            out.append(padding, ' ');
        }
        out += text;
        if (leftAlign) {
            out.append(padding, ' ');
        }
    }
    return out;
}

}  // namespace Tovak::Core
