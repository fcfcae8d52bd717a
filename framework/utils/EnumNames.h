#pragma once

#include <concepts>
#include <string>
#include <type_traits>

#include <google/protobuf/generated_enum_reflection.h>
#include <google/protobuf/generated_enum_util.h>

namespace Tovak::Framework {

// The value names of an enumeration of our own, written once beside it:
//
//     template <>
//     struct EnumNameTable<BuddyState> {
//         static constexpr std::pair<BuddyState, std::string_view> Entries[] = {
//             {BuddyState::Idle, "Idle"}, {BuddyState::Playing, "Playing"}};
//     };
//
// A schema enumeration needs none: its names come from its descriptor, which its generated header
// declares (include it where the names are used).
template <class E>
struct EnumNameTable;

template <class E>
concept HasEnumNameTable = std::is_enum_v<E> && requires {
    EnumNameTable<E>::Entries;
};

template <class E>
concept SchemaEnum = std::is_enum_v<E> && google::protobuf::is_proto_enum<E>::value;

template <class E>
concept NamedEnum = HasEnumNameTable<E> || SchemaEnum<E>;

namespace Detail {
std::string SchemaValueName(const google::protobuf::EnumDescriptor* descriptor, int value);
}  // namespace Detail

// The value's name; its number for a value that has none (or an enumeration without names).
template <class E>
requires std::is_enum_v<E> std::string EnumValueName(E value) {
    if constexpr (SchemaEnum<E>) {
        return Detail::SchemaValueName(google::protobuf::GetEnumDescriptor<E>(), static_cast<int>(value));
    } else if constexpr (HasEnumNameTable<E>) {
        for (const auto& [entry, name] : EnumNameTable<E>::Entries) {
            if (entry == value) {
                return std::string(name);
            }
        }
    }
    return std::to_string(static_cast<long long>(value));
}

}  // namespace Tovak::Framework
