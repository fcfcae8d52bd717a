#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "framework/storage/JsonConversion.h"

namespace Tovak::Framework {

// Objects to JSON text and back. The conversions are the templates of JsonConversion.h; the serializer
// writes and reads the text (members in declaration order, nulls written, indented unless asked otherwise).
// The before-save hook runs on the object given, so an object with one is passed mutable.
class IJsonSerializer {
public:
    virtual ~IJsonSerializer() = default;

    // Throws on text that is not JSON (nlohmann::json::parse_error) or does not fit the type
    // (JsonSerializationException); runs the after-load hook.
    template <class T>
    T DeserializeFromJson(std::string_view text) const {
        T value{};
        FromJsonValue(Parse(text), value, "");
        if constexpr (HasAfterLoad<T>) {
            value.OnAfterLoad();
        }
        return value;
    }

    // Indented, enumerations as numbers.
    template <class T>
    std::string SerializeToJson(T& value) const {
        return SerializeToJson(value, false, true);
    }

    // With enumNames, enumerations as their names, indented only when format is set; without, the same as
    // the form above whatever format says.
    template <class T>
    std::string SerializeToJson(T& value, bool enumNames, bool format) const {
        static_assert(!(std::is_const_v<T> && HasBeforeSave<std::remove_const_t<T>>),
                      "a type with OnBeforeSave is serialized from a mutable object");
        if constexpr (HasBeforeSave<T>) {
            value.OnBeforeSave();
        }
        JsonOptions options;
        options.enumNames = enumNames;
        return Write(ToJsonValue(value, options), !enumNames || format);
    }

protected:
    virtual nlohmann::ordered_json Parse(std::string_view text) const = 0;
    virtual std::string Write(const nlohmann::ordered_json& json, bool indented) const = 0;
};

}  // namespace Tovak::Framework
