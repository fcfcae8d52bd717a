#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/core.h>

namespace Tovak::Core {

// One argument of a composite format, seen through a view: it must outlive the call that formats it.
class FormatArg {
public:
    enum class Type { Bool, Char, Signed, Unsigned, Float, Double, String, Custom };

    FormatArg(bool value) : type_(Type::Bool), bool_(value) {}
    FormatArg(char value) : type_(Type::Char), char_(value) {}
    FormatArg(float value) : type_(Type::Float), double_(value) {}
    FormatArg(double value) : type_(Type::Double), double_(value) {}
    FormatArg(long double value) : type_(Type::Double), double_(static_cast<double>(value)) {}
    FormatArg(const char* value) : type_(Type::String), string_(value != nullptr ? value : "") {}
    FormatArg(std::string_view value) : type_(Type::String), string_(value) {}
    FormatArg(const std::string& value) : type_(Type::String), string_(value) {}

    template <typename T>
    requires(std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value)
        : size_(sizeof(T)) {
        if constexpr (std::is_signed_v<T>) {
            type_ = Type::Signed;
            signed_ = value;
        } else {
            type_ = Type::Unsigned;
            unsigned_ = value;
        }
    }

    // Enumerations without a {fmt} formatter are written as their number.
    template <typename T>
    requires(std::is_enum_v<T> && !fmt::is_formattable<T>::value) FormatArg(T value)
        : FormatArg(static_cast<std::underlying_type_t<T>>(value)) {}

    // Anything else that {fmt} can write, with its default form.
    template <typename T>
    requires(!std::is_arithmetic_v<T> && !std::is_convertible_v<const T&, std::string_view> &&
             fmt::is_formattable<T>::value) FormatArg(const T& value)
        : type_(Type::Custom),
          custom_(&value),
          write_([](const void* p) { return fmt::format("{}", *static_cast<const T*>(p)); }) {}

    Type GetType() const { return type_; }
    // The size in bytes of an integer argument, for hexadecimal forms of negative numbers.
    std::size_t IntegerSize() const { return size_; }
    bool AsBool() const { return bool_; }
    char AsChar() const { return char_; }
    long long AsSigned() const { return signed_; }
    unsigned long long AsUnsigned() const { return unsigned_; }
    double AsDouble() const { return double_; }
    std::string_view AsString() const { return string_; }
    std::string WriteCustom() const { return write_(custom_); }

private:
    Type type_ = Type::String;
    std::size_t size_ = 0;
    bool bool_ = false;
    char char_ = 0;
    long long signed_ = 0;
    unsigned long long unsigned_ = 0;
    double double_ = 0;
    std::string_view string_;
    const void* custom_ = nullptr;
    std::string (*write_)(const void*) = nullptr;
};

// Fills a composite format: "Hello {0}, you have {1} coins". Each item is "{index[,alignment][:format]}":
// - index picks the argument (from 0);
// - alignment pads to that many characters, on the left when positive and on the right when negative;
// - format, for numbers: "D" or "Dn" (integers, at least n digits), "X"/"x" or "Xn"/"xn" (integers in
//   upper- or lower-case hexadecimal, at least n digits), "F" or "Fn" (fixed point, n decimals, 2 by
//   default), "G" (the default form). Texts and booleans ignore the format. Culture-dependent and
//   custom number formats are not handled here and are refused.
// "{{" and "}}" write a brace. Defaults: booleans "True"/"False", floating-point numbers in their
// shortest exact form ("2.5", "3", "1E+20", "NaN", "Infinity"), other types through {fmt}.
// A bad item, an index past the arguments or a refused format throws FormatException naming the
// position and the text.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatList(format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatList(format, list);
    }
}

}  // namespace Tovak::Core
