#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/utils/EnumNames.h"

namespace Tovak::Framework {

// The value of an enumeration from its wire name, matched exactly (letter case included): a schema
// enumeration by the names of its schema, ours by their name table. Each enumeration's map is built on its
// first look-up, under a lock, and kept for the run; two values with the same name make the build throw
// std::logic_error.
class OriginalEnumValueHelper {
public:
    OriginalEnumValueHelper() = delete;

    template <NamedEnum E>
    static std::optional<E> GetEnumValueByOriginalName(std::string_view name) {
        const auto value = Find(typeid(E).name(), name, [] { return NamesOf<E>(); });
        if (!value) {
            return std::nullopt;
        }
        return static_cast<E>(*value);
    }

    // How many maps have been built so far, for tests.
    static std::size_t MapBuildCount();

private:
    using Names = std::vector<std::pair<std::string, long long>>;

    template <class E>
    static Names NamesOf() {
        if constexpr (SchemaEnum<E>) {
            return SchemaNames(google::protobuf::GetEnumDescriptor<E>());
        } else {
            Names names;
            for (const auto& [value, name] : EnumNameTable<E>::Entries) {
                names.emplace_back(std::string(name), static_cast<long long>(value));
            }
            return names;
        }
    }

    static Names SchemaNames(const google::protobuf::EnumDescriptor* descriptor);
    static std::optional<long long> Find(std::string_view type, std::string_view name,
                                         const std::function<Names()>& build);
};

}  // namespace Tovak::Framework
