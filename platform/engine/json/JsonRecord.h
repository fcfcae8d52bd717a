#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tovak::Engine {

// A JSON text that does not fit its record: not JSON, not an object, or a member of the wrong kind. The
// message names the member's path ("rows[2].count").
class JsonRecordException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whether a number or boolean field also takes its value written as a JSON text ("12", "true"), as some
// records store them.
enum class JsonText { Refused, Allowed };

namespace Detail {

// What a record's fields are, without their C++ types: the reading and writing live in JsonRecord.cpp.
struct JsonField {
    enum class Kind { Bool, Int32, Int64, Float, Double, String, Int32List, StringList, Record, RecordList };

    std::string name;
    Kind kind = Kind::Bool;
    bool textAllowed = false;
    // The member's address within a record.
    std::function<void*(void*)> member;
    // Records and lists of records: the fields of the element, and for lists the element access.
    std::shared_ptr<const std::vector<JsonField>> fields;
    std::function<std::size_t(const void*)> size;
    std::function<void(void*, std::size_t)> resize;
    std::function<void*(void*, std::size_t)> element;
};

void ReadJsonRecord(std::string_view text, const std::vector<JsonField>& fields, void* record);
std::string WriteJsonRecord(const std::vector<JsonField>& fields, const void* record);

}  // namespace Detail

// Reads and writes a record's fields as a JSON object by their names (nlohmann-json underneath):
// - reading: members in any order, unknown members ignored, missing ones (and nulls) leave the field as it
//   was; a member of the wrong kind, or a whole number out of its field's range, throws JsonRecordException;
// - writing: every field, in the order declared, floats in their shortest form (a float that JSON has no
//   number for is written null).
//
//   struct Daub { int cell = 0; bool bingo = false; std::string at; };
//   const auto daubFormat = JsonRecord<Daub>()
//       .Field("cell", &Daub::cell)
//       .Field("bingo", &Daub::bingo, JsonText::Allowed)
//       .Field("at", &Daub::at);
//   Daub daub = daubFormat.FromJson(R"({"cell": 12, "bingo": "true"})");
template <class R>
class JsonRecord {
public:
    JsonRecord() : fields_(std::make_shared<std::vector<Detail::JsonField>>()) {}

    // A bool, int, std::int64_t, float, double, std::string, std::vector<int> or std::vector<std::string>.
    template <class V>
    JsonRecord& Field(std::string name, V R::*member, JsonText text = JsonText::Refused) {
        using Kind = Detail::JsonField::Kind;
        Detail::JsonField field;
        if constexpr (std::is_same_v<V, bool>) {
            field.kind = Kind::Bool;
        } else if constexpr (std::is_same_v<V, std::int32_t>) {
            field.kind = Kind::Int32;
        } else if constexpr (std::is_same_v<V, std::int64_t>) {
            field.kind = Kind::Int64;
        } else if constexpr (std::is_same_v<V, float>) {
            field.kind = Kind::Float;
        } else if constexpr (std::is_same_v<V, double>) {
            field.kind = Kind::Double;
        } else if constexpr (std::is_same_v<V, std::string>) {
            field.kind = Kind::String;
        } else if constexpr (std::is_same_v<V, std::vector<std::int32_t>>) {
            field.kind = Kind::Int32List;
        } else if constexpr (std::is_same_v<V, std::vector<std::string>>) {
            field.kind = Kind::StringList;
        } else {
            static_assert(!sizeof(V), "JsonRecord::Field: a type without a JSON form; use Record or Records");
        }
        field.name = std::move(name);
        field.textAllowed = text == JsonText::Allowed;
        field.member = [member](void* record) -> void* { return &(static_cast<R*>(record)->*member); };
        fields_->push_back(std::move(field));
        return *this;
    }

    // A nested record, read and written with its own format.
    template <class N>
    JsonRecord& Record(std::string name, N R::*member, const JsonRecord<N>& format) {
        Detail::JsonField field;
        field.kind = Detail::JsonField::Kind::Record;
        field.name = std::move(name);
        field.member = [member](void* record) -> void* { return &(static_cast<R*>(record)->*member); };
        field.fields = format.fields_;
        fields_->push_back(std::move(field));
        return *this;
    }

    // A list of nested records (a JSON array of objects).
    template <class N>
    JsonRecord& Records(std::string name, std::vector<N> R::*member, const JsonRecord<N>& format) {
        Detail::JsonField field;
        field.kind = Detail::JsonField::Kind::RecordList;
        field.name = std::move(name);
        field.member = [member](void* record) -> void* { return &(static_cast<R*>(record)->*member); };
        field.fields = format.fields_;
        field.size = [](const void* list) { return static_cast<const std::vector<N>*>(list)->size(); };
        field.resize = [](void* list, std::size_t size) { static_cast<std::vector<N>*>(list)->resize(size); };
        field.element = [](void* list, std::size_t index) -> void* {
            return &(*static_cast<std::vector<N>*>(list))[index];
        };
        fields_->push_back(std::move(field));
        return *this;
    }

    // A record with its defaults, overwritten by the text's members.
    R FromJson(std::string_view text) const {
        R record{};
        FromJsonOverwrite(text, record);
        return record;
    }
    // The text's members written over the record's fields; on a failure the record may be partly written.
    void FromJsonOverwrite(std::string_view text, R& record) const {
        Detail::ReadJsonRecord(text, *fields_, &record);
    }
    std::string ToJson(const R& record) const { return Detail::WriteJsonRecord(*fields_, &record); }

private:
    template <class>
    friend class JsonRecord;

    std::shared_ptr<std::vector<Detail::JsonField>> fields_;
};

}  // namespace Tovak::Engine
