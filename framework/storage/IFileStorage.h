#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "framework/logging/Log.h"
#include "framework/storage/IJsonSerializer.h"

namespace Tovak::Framework {

// Objects kept as JSON files, one file per name. Nothing fails to the caller: failures are logged as
// errors, Store leaves the previous file as it was and Load gives nothing.
class IFileStorage {
public:
    virtual ~IFileStorage() = default;

    template <class T>
    void Store(std::string_view name, T& value) {
        std::string text;
        try {
            text = Serializer().SerializeToJson(value);
        } catch (...) {
            Log::Error("Cannot serialize \"" + std::string(name) + "\"", std::current_exception());
            return;
        }
        StoreText(name, text);
    }

    // Nothing when the name is empty, no file exists, or the file cannot be read or does not fit the type.
    template <class T>
    std::optional<T> Load(std::string_view name) {
        const std::optional<std::string> text = LoadText(name);
        if (!text) {
            return std::nullopt;
        }
        try {
            return Serializer().DeserializeFromJson<T>(*text);
        } catch (...) {
            SetAsideDamaged(name, std::current_exception());
            return std::nullopt;
        }
    }

protected:
    virtual const IJsonSerializer& Serializer() const = 0;
    // Writes the text as the file of the name, replacing it; logs a failure.
    virtual void StoreText(std::string_view name, std::string_view text) = 0;
    // The file's text; nothing, with a line for a failure, otherwise.
    virtual std::optional<std::string> LoadText(std::string_view name) = 0;
    // Logs the failure and moves the file of the name aside, so that the next Store starts afresh and the
    // damaged data can still be looked at.
    virtual void SetAsideDamaged(std::string_view name, std::exception_ptr failure) = 0;
};

}  // namespace Tovak::Framework
