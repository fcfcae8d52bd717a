#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/contracts/ApiTypes.h"

namespace Tovak::Application {

// One object of a catalogue item's custom data, read leniently: keys match without regard to letter case,
// a missing key (or a null) gives the default, a number or flag may come as a JSON string that holds it
// ("4", "12.99", "true"), and an item is named by its value name or its number. A value of the wrong kind,
// or a negative number for an unsigned key, throws std::invalid_argument naming the key.
class CustomDataJson {
public:
    // Throws std::invalid_argument when the value is not an object.
    explicit CustomDataJson(const nlohmann::json& object);

    float Float(std::string_view key) const;
    std::int32_t Int(std::string_view key) const;
    std::uint32_t UInt(std::string_view key) const;
    bool Bool(std::string_view key) const;
    std::string Text(std::string_view key) const;
    std::vector<std::string> Texts(std::string_view key) const;
    Api::ItemId Item(std::string_view key) const;
    // None when the key is missing or null.
    std::optional<CustomDataJson> Object(std::string_view key) const;
    std::optional<std::vector<CustomDataJson>> Objects(std::string_view key) const;

private:
    // Null when the key is missing or its value is null.
    const nlohmann::json* Find(std::string_view key) const;
    double Number(std::string_view key) const;

    const nlohmann::json* object_;
};

}  // namespace Tovak::Application
