/*
 * Converts values to ordered JSON and back, choosing the branch by type at compile time and
 * calling itself for elements and members. ToJsonValue and FromJsonValue mirror each other, so a
 * kind added to one needs its branch in the other. A record's JsonMembers tuple drives both
 * directions, which keeps names the same in both. Reading works in place and builds a path on the
 * way down for error messages; when it throws, members read earlier keep their new values.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/utils/EnumNames.h"
#include "framework/utils/OriginalEnumValueHelper.h"

namespace Tovak::Framework {

// A JSON text that does not fit the type it is read into; the message names the member.
class JsonSerializationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One member of a stored type: its JSON name and the member.
template <class T, class V>
struct JsonMember {
    // Not owned: the characters must outlive the descriptor, as string literals do.
    std::string_view name;
    V T::*member;
};

// Lets the compiler deduce T and V from the member pointer, so a JsonMembers list need not spell
// them out.
template <class T, class V>
constexpr JsonMember<T, V> Member(std::string_view name, V T::*member) {
    return {name, member};
}

// A stored type declares its members once, in the order they are written:
//
//     struct RoundRecord {
//         std::string roundId;
//         std::vector<int> cards;
//         static constexpr auto JsonMembers() {
//             return std::tuple{Member("roundId", &RoundRecord::roundId), Member("cards",
//             &RoundRecord::cards)};
//         }
//     };
//
// Members may be booleans, numbers, texts, enumerations, std::optional (null when empty), std::vector,
// std::map with text keys and other stored types. A type may also have OnBeforeSave(), run just before it
// is written, and OnAfterLoad(), run just after it has been read.
template <class T>
concept JsonRecordType = std::is_class_v<T> && requires {
    T::JsonMembers();
};

// The call is tried on a T&, so a const T with a non-const hook does not satisfy this;
// IJsonSerializer strips the const before it asks. The conversions below do not call the hooks:
// the serializer does, for the outermost object.
template <class T>
concept HasBeforeSave = requires(T& value) {
    value.OnBeforeSave();
};

template <class T>
concept HasAfterLoad = requires(T& value) {
    value.OnAfterLoad();
};

// Handed down unchanged through the recursion, so one choice holds for the whole document.
struct JsonOptions {
    // Enumerations as their value names instead of their numbers.
    bool enumNames = false;
};

namespace Detail {

template <class T>
struct IsVector : std::false_type {};
template <class U>
struct IsVector<std::vector<U>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};

// Matches maps with the default ordering only; a std::map with std::less<> falls through to the
// record branch and stops at its static_assert.
template <class T>
struct IsTextMap : std::false_type {};
template <class U>
struct IsTextMap<std::map<std::string, U>> : std::true_type {};

// For a string found at "cards[1]" the message reads: The JSON member "cards[1]" is string, not a
// whole number.
[[noreturn]] inline void Mismatch(std::string_view path, const nlohmann::ordered_json& json,
                                  std::string_view expected) {
    throw JsonSerializationException("The JSON member \"" + std::string(path) + "\" is " +
                                     std::string(json.type_name()) + ", not " + std::string(expected));
}

}  // namespace Detail

template <class T>
nlohmann::ordered_json ToJsonValue(const T& value, const JsonOptions& options);
template <class T>
void FromJsonValue(const nlohmann::ordered_json& json, T& value, std::string_view path);

template <class T>
nlohmann::ordered_json ToJsonValue(const T& value, const JsonOptions& options) {
    if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        if (options.enumNames) {
            return EnumValueName(value);
        }
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (Detail::IsOptional<T>::value) {
        // A default-made JSON value is null. Reading null changes nothing, so an empty optional
        // comes back empty in a fresh object.
        return value ? ToJsonValue(*value, options) : nlohmann::ordered_json();
    } else if constexpr (Detail::IsVector<T>::value) {
        // Made as an array from the start, so that an empty vector is written as [] and not as
        // null, which the reader would skip.
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const auto& element : value) {
            array.push_back(ToJsonValue(element, options));
        }
        return array;
    } else if constexpr (Detail::IsTextMap<T>::value) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        // std::map iterates in key order, so the entries are written sorted by key.
        for (const auto& [key, element] : value) {
            object[key] = ToJsonValue(element, options);
        }
        return object;
    } else {
        static_assert(JsonRecordType<T>, "a stored type declares its members with JsonMembers()");
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        // The comma fold runs left to right and ordered_json keeps insertion order, so members
        // appear in the order of the tuple.
        std::apply(
            [&](const auto&... members) {
                ((object[std::string(members.name)] = ToJsonValue(value.*(members.member), options)), ...);
            },
            T::JsonMembers());
        return object;
    }
}

// Missing members and nulls leave the value as it was; enumerations are read from their number or their
// name; a member of another kind throws JsonSerializationException.
template <class T>
void FromJsonValue(const nlohmann::ordered_json& json, T& value, std::string_view path) {
    // Applies at every depth: [1, null, 3] read into a vector of int gives 1, 0, 3, because the
    // null leaves the fresh element at its zero.
    if (json.is_null()) {
        return;
    }
    // Must come before the integral branch, since std::is_integral holds for bool as well.
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            Detail::Mismatch(path, json, "a boolean");
        }
        value = json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        // A number written with a fraction part is refused even when it is whole, so 3.0 does not
        // pass for 3.
        if (!json.is_number_integer()) {
            Detail::Mismatch(path, json, "a whole number");
        }
        // The parser keeps non-negative numbers as unsigned and negative ones as signed, and each
        // is compared in its own form. The check has to precede get<T>, which converts without
        // one: 300 would become 44 in a std::uint8_t.
        const bool fits = json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                                    : std::in_range<T>(json.get<std::int64_t>());
        if (!fits) {
            throw JsonSerializationException("The JSON member \"" + std::string(path) + "\" is out of range");
        }
        value = json.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        // Whole numbers are accepted too, so 5 reads as 5.0.
        if (!json.is_number()) {
            Detail::Mismatch(path, json, "a number");
        }
        value = json.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) {
            Detail::Mismatch(path, json, "a text");
        }
        value = json.get<std::string>();
    } else if constexpr (std::is_enum_v<T>) {
        // The kind of the JSON value decides, not JsonOptions, so texts written with names and
        // with numbers both read.
        if (json.is_string()) {
            std::optional<T> named;
            // For an enumeration that is not a NamedEnum the optional stays empty, and a string
            // always throws.
            if constexpr (NamedEnum<T>) {
                named = OriginalEnumValueHelper::GetEnumValueByOriginalName<T>(json.get<std::string>());
            }
            if (!named) {
                throw JsonSerializationException("The JSON member \"" + std::string(path) +
                                                 "\" names no value: " + json.get<std::string>());
            }
            value = *named;
        } else {
            // The integral branch checks the kind and the range of the underlying type. Whether
            // the number belongs to a listed value is not checked.
            std::underlying_type_t<T> number{};
            FromJsonValue(json, number, path);
            value = static_cast<T>(number);
        }
    } else if constexpr (Detail::IsOptional<T>::value) {
        // Read into a fresh value, not merged into the current content; if the read throws, the
        // optional keeps what it had.
        typename T::value_type inner{};
        FromJsonValue(json, inner, path);
        value = std::move(inner);
    } else if constexpr (Detail::IsVector<T>::value) {
        if (!json.is_array()) {
            Detail::Mismatch(path, json, "an array");
        }
        // Cleared only after the kind check, so a value of the wrong kind leaves the old elements.
        // From here on the content is replaced, not appended to.
        value.clear();
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type element{};
            FromJsonValue(json[i], element, std::string(path) + "[" + std::to_string(i) + "]");
            value.push_back(std::move(element));
        }
    } else if constexpr (Detail::IsTextMap<T>::value) {
        if (!json.is_object()) {
            Detail::Mismatch(path, json, "an object");
        }
        value.clear();
        for (const auto& [key, element] : json.items()) {
            // value[key] creates the entry before it is read, so {"a": null} still gives an entry
            // "a" with a default value.
            FromJsonValue(element, value[key], std::string(path) + "." + key);
        }
    } else {
        static_assert(JsonRecordType<T>, "a stored type declares its members with JsonMembers()");
        if (!json.is_object()) {
            Detail::Mismatch(path, json, "an object");
        }
        std::apply(
            [&](const auto&... members) {
                const auto readOne = [&](const auto& member) {
                    // Looked up by name, so the order in the text does not matter, and names the
                    // type does not declare are ignored.
                    const auto found = json.find(std::string(member.name));
                    if (found != json.end()) {
                        // The outermost path is empty and gets no leading dot: "round" at the top,
                        // then "round.cards" and "round.cards[2]" further down.
                        const std::string inner = path.empty()
                                                      ? std::string(member.name)
                                                      : std::string(path) + "." + std::string(member.name);
                        FromJsonValue(*found, value.*(member.member), inner);
                    }
                };
                (readOne(members), ...);
            },
            T::JsonMembers());
    }
}

}  // namespace Tovak::Framework
