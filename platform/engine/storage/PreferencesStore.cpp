#include "platform/engine/storage/PreferencesStore.h"

#include <cmath>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/core/Console.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/storage/Files.h"

namespace Tovak::Engine {

namespace {

// The file: {"version": 1, "values": {"<key>": {"string": "..."} | {"int": 5} | {"float": 1.5}}}, floats
// that JSON has no number for as the texts "NaN", "Infinity" and "-Infinity".
constexpr int formatVersion = 1;

nlohmann::json FloatToJson(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return value;
}

float FloatFromJson(const nlohmann::json& value) {
    if (value.is_number()) {
        return value.get<float>();
    }
    if (value == "NaN") {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (value == "Infinity") {
        return std::numeric_limits<float>::infinity();
    }
    if (value == "-Infinity") {
        return -std::numeric_limits<float>::infinity();
    }
    throw std::runtime_error("a float value is " + value.dump());
}

std::int32_t IntFromJson(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        const auto wide = value.get<std::int64_t>();
        if (value.is_number_unsigned()
                ? value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                : wide >= std::numeric_limits<std::int32_t>::min() &&
                      wide <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(wide);
        }
    }
    throw std::runtime_error("an int value is " + value.dump());
}

}  // namespace

PreferencesStore::PreferencesStore(std::filesystem::path file, Core::FrameLoop* loop)
    : file_(std::move(file)), loop_(loop) {
    Read();
    if (loop_ != nullptr) {
        quitHandler_ = loop_->Quitting().Add([this] { Save(); });
    }
}

PreferencesStore::~PreferencesStore() {
    if (loop_ != nullptr) {
        loop_->Quitting().Remove(quitHandler_);
    }
}

std::filesystem::path PreferencesStore::DefaultFile(const std::filesystem::path& persistentDataPath) {
    return persistentDataPath / "preferences.json";
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto found = values_.find(key);
    const auto* value = found != values_.end() ? std::get_if<std::string>(&found->second) : nullptr;
    return value != nullptr ? *value : std::string(defaultValue);
}

std::int32_t PreferencesStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto found = values_.find(key);
    const auto* value = found != values_.end() ? std::get_if<std::int32_t>(&found->second) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto found = values_.find(key);
    const auto* value = found != values_.end() ? std::get_if<float>(&found->second) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

bool PreferencesStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void PreferencesStore::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}

void PreferencesStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void PreferencesStore::Set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (found->second == value && !unsaved_) {
        return;
    } else {
        found->second = std::move(value);
    }
    Save();
}

void PreferencesStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found != values_.end()) {
        values_.erase(found);
        Save();
    }
}

void PreferencesStore::DeleteAll() {
    values_.clear();
    Save();
}

void PreferencesStore::Save() {
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            values[key] = {{"string", *text}};
        } else if (const auto* integer = std::get_if<std::int32_t>(&value)) {
            values[key] = {{"int", *integer}};
        } else {
            values[key] = {{"float", FloatToJson(std::get<float>(value))}};
        }
    }
    const nlohmann::json document = {{"version", formatVersion}, {"values", std::move(values)}};
    try {
        if (file_.has_parent_path()) {
            Files::CreateDirectory(file_.parent_path());
        }
        Files::WriteAllText(file_, document.dump());
        unsaved_ = false;
    } catch (const std::exception& error) {
        unsaved_ = true;
        Core::Console::Error(std::string("The preferences were not saved: ") + error.what());
    }
}

void PreferencesStore::Read() {
    const std::filesystem::path leftover = Files::TemporaryPathOf(file_);
    if (Files::FileExists(leftover)) {
        Core::Console::Warning("Dropping \"" + leftover.string() + "\", left by a save that did not finish");
        try {
            Files::DeleteFile(leftover);
        } catch (const std::exception& error) {
            Core::Console::Error(error.what());
        }
    }
    if (!Files::FileExists(file_)) {
        return;
    }
    std::string text;
    try {
        text = Files::ReadAllText(file_);
    } catch (const std::exception& error) {
        Core::Console::Error(std::string("The preferences could not be read; the store starts empty: ") +
                             error.what());
        return;
    }
    try {
        const nlohmann::json document = nlohmann::json::parse(text);
        if (!document.is_object() || document.value("version", 0) != formatVersion ||
            !document.contains("values") || !document["values"].is_object()) {
            throw std::runtime_error("it is not a preferences document of version " +
                                     std::to_string(formatVersion));
        }
        std::map<std::string, Value, std::less<>> values;
        for (const auto& [key, entry] : document["values"].items()) {
            if (!entry.is_object() || entry.size() != 1) {
                throw std::runtime_error("the value of \"" + key + "\" is " + entry.dump());
            }
            const auto member = entry.begin();
            const std::string& type = member.key();
            const nlohmann::json& value = member.value();
            if (type == "string" && value.is_string()) {
                values.emplace(key, value.get<std::string>());
            } else if (type == "int") {
                values.emplace(key, IntFromJson(value));
            } else if (type == "float") {
                values.emplace(key, FloatFromJson(value));
            } else {
                throw std::runtime_error("the value of \"" + key + "\" is " + entry.dump());
            }
        }
        values_ = std::move(values);
    } catch (const std::exception& error) {
        SetAsideDamaged(error.what());
    }
}

void PreferencesStore::SetAsideDamaged(const std::string& reason) {
    std::filesystem::path aside = file_;
    aside += ".damaged";
    for (int copy = 2; std::filesystem::exists(aside); ++copy) {
        aside = file_;
        aside += ".damaged-" + std::to_string(copy);
    }
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    Core::Console::Error("The preferences file \"" + file_.string() + "\" is damaged (" + reason + "); " +
                         (error ? "it could not be moved aside (" + error.message() + ")"
                                : "it was moved to \"" + aside.string() + "\"") +
                         " and the store starts empty");
}

}  // namespace Tovak::Engine
