/*
 * Moves values between JSON text and plain C++ records, guided by a list of field descriptions
 * instead of the record's type. Reading parses the whole text first, then ReadObject looks up the
 * described fields and ReadField converts a value by its kind, going back into ReadObject for
 * nested records. Writing walks the same list through WriteObject and dumps the result. Members
 * are reached through untyped pointers, so a field's kind must match the real type behind its
 * accessor. The path handed down through the readers serves the error messages.
 */
#include "platform/engine/json/JsonRecord.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Tovak::Engine::Detail {

namespace {

using Json = nlohmann::ordered_json;
using Kind = JsonField::Kind;

// Ends in a throw on all paths, which is why the readers can close with a call to it and need no
// return value after it.
[[noreturn]] void Refuse(const std::string& path, const char* expected, const Json& value) {
    std::string shown = value.dump();
    // Keeps the message short when the refused value is a large object or list: the first 40
    // characters are shown, then dots.
    if (shown.size() > 40) {
        shown = shown.substr(0, 40) + "...";
    }
    throw JsonRecordException("The JSON member \"" + path + "\" should be " + expected + ", not " + shown);
}

// The whole text as a number of type T, invariant; none when anything is left over.
template <class T>
bool ParseText(const std::string& text, T& value) {
    // from_chars skips no blanks and takes no plus sign, so "12" passes while " 12", "+12" and the
    // empty text fail. "12x" parses as 12 but stops before the end, so the second half of the test
    // refuses it. A number too large for T comes back as an error.
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end;
}

bool IsText(const Json& value, const JsonField& field) {
    return field.textAllowed && value.is_string();
}

// Takes a JSON boolean, or, where the field allows text, "true" or "false" in any letter case:
// "TRUE" is lowered and accepted, while "1" and "yes" are refused.
bool ReadBool(const Json& value, const JsonField& field, const std::string& path) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (IsText(value, field)) {
        std::string text = value.get<std::string>();
        for (char& c : text) {
            // tolower is undefined for negative values, and a plain char may be negative for bytes
            // above 127, hence the unsigned step.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (text == "true" || text == "false") {
            return text == "true";
        }
    }
    Refuse(path, "true or false", value);
}

// Accepts only numbers that JSON holds as integers, so 12.0 is refused even though it is whole.
// The value is read at 64 bits and narrowed after its range is checked.
template <class T>
T ReadWhole(const Json& value, const JsonField& field, const std::string& path) {
    if (value.is_number_integer()) {
        // The library keeps signed and unsigned integers apart. Comparing each in its own type
        // avoids a wrap: 3000000000 for a 32-bit field fails against 2147483647 and drops to the
        // refusal below, where a direct cast would have changed the number.
        if (value.is_number_unsigned()) {
            const auto wide = value.get<std::uint64_t>();
            if (wide <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                return static_cast<T>(wide);
            }
        } else {
            const auto wide = value.get<std::int64_t>();
            if (wide >= std::numeric_limits<T>::min() && wide <= std::numeric_limits<T>::max()) {
                return static_cast<T>(wide);
            }
        }
    } else if (T parsed{}; IsText(value, field) && ParseText(value.get<std::string>(), parsed)) {
        return parsed;
    }
    Refuse(path, std::is_same_v<T, std::int32_t> ? "a 32-bit whole number" : "a 64-bit whole number", value);
}

template <class T>
T ReadReal(const Json& value, const JsonField& field, const std::string& path) {
    if (value.is_number()) {
        const auto wide = value.get<double>();
        // Checked before narrowing, since a double beyond the float range has no defined float
        // value: 1e39 is refused for a float field but kept for a double. Integers are accepted
        // here too, so 3 reads as 3.0.
        if (!(std::fabs(wide) > static_cast<double>(std::numeric_limits<T>::max()))) {
            return static_cast<T>(wide);
        }
    } else if (T parsed{}; IsText(value, field) && ParseText(value.get<std::string>(), parsed)) {
        return parsed;
    }
    Refuse(path, std::is_same_v<T, float> ? "a number within a float's range" : "a number", value);
}

std::string ReadString(const Json& value, const std::string& path) {
    if (!value.is_string()) {
        Refuse(path, "a text", value);
    }
    return value.get<std::string>();
}

const Json& Array(const Json& value, const std::string& path) {
    if (!value.is_array()) {
        Refuse(path, "a list", value);
    }
    return value;
}

std::string Indexed(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

void ReadObject(const Json& object, const std::vector<JsonField>& fields, void* record,
                const std::string& path);

// The casts trust field.kind. A new kind needs a case here and a matching one in WriteObject, with
// the same member type in both.
void ReadField(const Json& value, const JsonField& field, void* record, const std::string& path) {
    void* member = field.member(record);
    switch (field.kind) {
        case Kind::Bool:
            *static_cast<bool*>(member) = ReadBool(value, field, path);
            break;
        case Kind::Int32:
            *static_cast<std::int32_t*>(member) = ReadWhole<std::int32_t>(value, field, path);
            break;
        case Kind::Int64:
            *static_cast<std::int64_t*>(member) = ReadWhole<std::int64_t>(value, field, path);
            break;
        case Kind::Float:
            *static_cast<float*>(member) = ReadReal<float>(value, field, path);
            break;
        case Kind::Double:
            *static_cast<double*>(member) = ReadReal<double>(value, field, path);
            break;
        case Kind::String:
            *static_cast<std::string*>(member) = ReadString(value, path);
            break;
        case Kind::Int32List: {
            // Filled apart from the record and moved in at the end, so a refused item leaves the
            // record's earlier list as it was.
            std::vector<std::int32_t> list;
            for (const Json& item : Array(value, path)) {
                // The list's size before the push is the index of the item being read, so a bad
                // third item is reported as "[2]".
                list.push_back(ReadWhole<std::int32_t>(item, field, Indexed(path, list.size())));
            }
            *static_cast<std::vector<std::int32_t>*>(member) = std::move(list);
            break;
        }
        case Kind::StringList: {
            std::vector<std::string> list;
            for (const Json& item : Array(value, path)) {
                list.push_back(ReadString(item, Indexed(path, list.size())));
            }
            *static_cast<std::vector<std::string>*>(member) = std::move(list);
            break;
        }
        case Kind::Record:
            ReadObject(value, *field.fields, member, path);
            break;
        case Kind::RecordList: {
            const Json& items = Array(value, path);
            // Emptying the list first makes each element a new one with its defaults. Resizing
            // alone would keep old elements, and members absent from the JSON would then show
            // values from the previous content.
            field.resize(member, 0);
            field.resize(member, items.size());
            for (std::size_t i = 0; i < items.size(); ++i) {
                ReadObject(items[i], *field.fields, field.element(member, i), Indexed(path, i));
            }
            break;
        }
    }
}

void ReadObject(const Json& object, const std::vector<JsonField>& fields, void* record,
                const std::string& path) {
    if (!object.is_object()) {
        Refuse(path.empty() ? std::string("(the record)") : path, "an object", object);
    }
    // Driven by the described fields, not by the JSON members, which is what makes unknown members
    // pass unnoticed and the order in the text irrelevant.
    for (const JsonField& field : fields) {
        const auto found = object.find(field.name);
        if (found != object.end() && !found->is_null()) {
            // At the top level the path is empty, so no dot is put in front: "rows" comes first,
            // and an element's member then becomes "rows[2].count".
            ReadField(*found, field, record, path.empty() ? field.name : path + "." + field.name);
        }
    }
}

Json WriteFloat(double value, bool single) {
    // JSON has no infinity or NaN. The null written here is skipped by ReadObject, so on reading
    // back the field keeps the value it already had.
    if (!std::isfinite(value)) {
        return nullptr;
    }
    if (!single) {
        return value;
    }
    // The float's shortest text, read back as the double that prints the same.
    char text[32];
    // Widening 0.1f directly would print as 0.10000000149011612. Its shortest float text is "0.1",
    // and the double parsed from that prints as 0.1 again.
    const auto result = std::to_chars(text, text + sizeof text, static_cast<float>(value));
    double shortest = 0;
    std::from_chars(text, result.ptr, shortest);
    return shortest;
}

Json WriteObject(const std::vector<JsonField>& fields, const void* record) {
    Json object = Json::object();
    // The accessors take a non-const pointer because reading shares them. Nothing is written
    // through it here.
    void* writable = const_cast<void*>(record);
    for (const JsonField& field : fields) {
        const void* member = field.member(writable);
        // Looking up a new name appends it, so the output follows the order of the field list. The
        // reference is used only until the next field is added, as a further insertion may move
        // the stored members.
        Json& out = object[field.name];
        switch (field.kind) {
            case Kind::Bool:
                out = *static_cast<const bool*>(member);
                break;
            case Kind::Int32:
                out = *static_cast<const std::int32_t*>(member);
                break;
            case Kind::Int64:
                out = *static_cast<const std::int64_t*>(member);
                break;
            case Kind::Float:
                out = WriteFloat(*static_cast<const float*>(member), true);
                break;
            case Kind::Double:
                out = WriteFloat(*static_cast<const double*>(member), false);
                break;
            case Kind::String:
                out = *static_cast<const std::string*>(member);
                break;
            case Kind::Int32List:
                out = *static_cast<const std::vector<std::int32_t>*>(member);
                break;
            case Kind::StringList:
                out = *static_cast<const std::vector<std::string>*>(member);
                break;
            case Kind::Record:
                out = WriteObject(*field.fields, member);
                break;
            case Kind::RecordList: {
                // Set before the loop so that an empty list is written as [] and not as null,
                // which reading would skip.
                out = Json::array();
                void* list = const_cast<void*>(member);
                for (std::size_t i = 0; i < field.size(list); ++i) {
                    out.push_back(WriteObject(*field.fields, field.element(list, i)));
                }
                break;
            }
        }
    }
    return object;
}

}  // namespace

void ReadJsonRecord(std::string_view text, const std::vector<JsonField>& fields, void* record) {
    Json parsed;
    try {
        // The text is parsed in full before a field is touched, so malformed JSON leaves the
        // record unchanged. A refusal later, in ReadObject, can come after some fields were
        // already written.
        parsed = Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw JsonRecordException(std::string("The record is not JSON: ") + error.what());
    }
    ReadObject(parsed, fields, record, "");
}

std::string WriteJsonRecord(const std::vector<JsonField>& fields, const void* record) {
    return WriteObject(fields, record).dump();
}

}  // namespace Tovak::Engine::Detail
