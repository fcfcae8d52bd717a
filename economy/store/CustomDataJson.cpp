/*
 * Reads typed values out of a JSON object by key, ignoring the case of ASCII letters. The typed
 * getters look their key up through Find, directly or by way of Number, and treat a missing key
 * and a JSON null alike, giving a default such as 0, false, an empty text or nullopt. A value of
 * the wrong kind throws std::invalid_argument naming the key. Readers point into the caller's
 * document and own nothing, nested ones included, so the document must outlive them unchanged.
 */
#include "economy/store/CustomDataJson.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "protocol/ItemIdExtensions.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds A to Z only, whatever the locale; other bytes, such as those of accented UTF-8
        // letters, must match exactly.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

[[noreturn]] void WrongKind(std::string_view key, std::string_view expected) {
    throw std::invalid_argument("Custom data '" + std::string(key) + "' is not " + std::string(expected));
}

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12" gives 12, but "12px" and " 12" give nothing, since
    // from_chars skips no spaces.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

CustomDataJson::CustomDataJson(const nlohmann::json& object) : object_(&object) {
    if (!object.is_object()) {
        throw std::invalid_argument("Custom data is not a JSON object");
    }
}

const nlohmann::json* CustomDataJson::Find(std::string_view key) const {
    for (auto entry = object_->begin(); entry != object_->end(); ++entry) {
        // The first match wins. The library's default object sorts its keys by byte, so with both
        // "Amount" and "amount" present the capitalised one is taken, even when its value is null.
        if (SameIgnoringCase(entry.key(), key)) {
            return entry->is_null() ? nullptr : &*entry;
        }
    }
    return nullptr;
}

double CustomDataJson::Number(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return 0;
    }
    if (value->is_number()) {
        return value->get<double>();
    }
    if (value->is_string()) {
        // Numbers written as text are accepted too, so "4.5" reads as 4.5.
        if (const std::optional<double> parsed = ParseNumber(value->get_ref<const std::string&>())) {
            return *parsed;
        }
    }
    WrongKind(key, "a number");
}

float CustomDataJson::Float(std::string_view key) const { return static_cast<float>(Number(key)); }

std::int32_t CustomDataJson::Int(std::string_view key) const {
    const double value = Number(key);
    // Checked before the cast, because converting an out-of-range double is undefined. 3.0 passes
    // as 3, while 2.5 and 2147483648 throw; NaN fails the first comparison, as it equals nothing.
    // Each 32-bit integer is exact in a double, so the detour through Number loses nothing.
    if (value != std::trunc(value) || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        WrongKind(key, "a 32-bit integer");
    }
    return static_cast<std::int32_t>(value);
}

std::uint32_t CustomDataJson::UInt(std::string_view key) const {
    const double value = Number(key);
    // A negative number throws instead of wrapping round to a large one.
    if (value != std::trunc(value) || value < 0 || value > std::numeric_limits<std::uint32_t>::max()) {
        WrongKind(key, "an unsigned 32-bit integer");
    }
    return static_cast<std::uint32_t>(value);
}

bool CustomDataJson::Bool(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return false;
    }
    if (value->is_boolean()) {
        return value->get<bool>();
    }
    // "True" and "FALSE" count as flags, but the numbers 1 and 0 do not and throw.
    if (value->is_string()) {
        const std::string& text = value->get_ref<const std::string&>();
        if (SameIgnoringCase(text, "true")) {
            return true;
        }
        if (SameIgnoringCase(text, "false")) {
            return false;
        }
    }
    WrongKind(key, "a flag");
}

std::string CustomDataJson::Text(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return std::string();
    }
    if (!value->is_string()) {
        WrongKind(key, "a text");
    }
    return value->get<std::string>();
}

std::vector<std::string> CustomDataJson::Texts(std::string_view key) const {
    std::vector<std::string> texts;
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return texts;
    }
    if (!value->is_array()) {
        WrongKind(key, "a list of texts");
    }
    for (const nlohmann::json& entry : *value) {
        // One bad entry, a null included, rejects the whole list; no shortened list is returned.
        if (!entry.is_string()) {
            WrongKind(key, "a list of texts");
        }
        texts.push_back(entry.get<std::string>());
    }
    return texts;
}

Api::ItemId CustomDataJson::Item(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return Api::None;
    }
    if (value->is_string()) {
        if (const std::optional<Api::ItemId> named = Api::ItemIdExtensions::TryParse(value->get<std::string>())) {
            return *named;
        }
    }
    // Reached by numbers and by texts that name no item: 12 and "12" both give the id 12, while an
    // unknown name throws from Number. The id isn't checked against the known items.
    return static_cast<Api::ItemId>(Int(key));
}

std::optional<CustomDataJson> CustomDataJson::Object(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->is_object()) {
        WrongKind(key, "an object");
    }
    return CustomDataJson(*value);
}

std::optional<std::vector<CustomDataJson>> CustomDataJson::Objects(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        // Nullopt means the list is missing; an empty list gives an empty vector, so callers can
        // tell the two apart.
        return std::nullopt;
    }
    if (!value->is_array()) {
        WrongKind(key, "a list of objects");
    }
    std::vector<CustomDataJson> objects;
    for (const nlohmann::json& entry : *value) {
        // The reader keeps the entry's address, so the loop must go by reference. An entry that
        // isn't an object throws from the constructor, whose message doesn't name the key.
        objects.emplace_back(entry);
    }
    return objects;
}

}  // namespace Tovak::Application
