#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Tovak::Framework {

// Objects kept as JSON text in the device's preferences, one per key. A type is stored through its
// nlohmann::json conversions (to_json/from_json, or NLOHMANN_DEFINE_TYPE_* over its public fields).
class IKeyValueStorage {
public:
    virtual ~IKeyValueStorage() = default;

    // The text stored under the key; none when the key is absent. Throws when a value kept sealed cannot be
    // opened (see the implementation); callers of such keys catch it and drop the value.
    virtual std::optional<std::string> LoadText(std::string_view key) = 0;
    // Writes the text under the key and saves the preferences at once; none deletes the key. Throws when a
    // value that must be kept sealed cannot be: it is then not stored.
    virtual void StoreText(std::string_view key, const std::optional<std::string>& json) = 0;
    virtual void Delete(std::string_view key) = 0;
    // Told when the text under a key cannot be read as the asked type (it then loads as none).
    virtual void ReportUnreadable(std::string_view key, std::string_view reason) = 0;
    // A flag kept as the integer 1 or 0; the default when nothing is stored.
    virtual bool GetBool(std::string_view key, bool defaultValue) = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
    // A 32-bit integer; the default when nothing is stored.
    virtual int GetInt(std::string_view key, int defaultValue) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;

    // The object read from the text under the key; none when the key is absent or its text does not read
    // as a T (reported first).
    template <class T>
    std::optional<T> Load(std::string_view key) {
        std::optional<std::string> text = LoadText(key);
        if (!text) {
            return std::nullopt;
        }
        try {
            return nlohmann::json::parse(*text).get<T>();
        } catch (const nlohmann::json::exception& error) {
            ReportUnreadable(key, error.what());
            return std::nullopt;
        }
    }

    template <class T>
    void Store(std::string_view key, const std::optional<T>& value) {
        if (!value) {
            StoreText(key, std::nullopt);
            return;
        }
        StoreText(key, nlohmann::json(*value).dump());
    }
};

}  // namespace Tovak::Framework
