/*
 * Compares and hashes protobuf messages of any type through reflection. Equals and Hash walk the
 * descriptor's fields and then the unknown fields; both read values through Read, and sub-messages
 * lead back into Equals and Hash, so nesting is followed to its full depth. Maps and unknown
 * fields are first brought into a fixed order by MapEntries and Canonical, which both sides share.
 * The rule that binds the two halves is that equal messages must hash alike, so a change to what
 * counts as equal needs the matching change in the hash.
 */
#include "protocol/MessageEquality.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tovak::Api {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
using google::protobuf::UnknownField;
using google::protobuf::UnknownFieldSet;

// Copies the bytes with memcpy, which is the defined way to see a float's bits. Comparing bits
// keeps equality in step with the hash: 0.0 == -0.0 holds for floats, yet their bits differ and
// would hash apart.
std::uint32_t Bits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::uint64_t Bits(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Scrambles the bits so that inputs close to each other, such as small field numbers, spread over
// all 64 bits. Unsigned arithmetic wraps, so overflow is well defined here.
std::uint64_t Mix(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

// The value is mixed before it meets the seed, and the result is mixed again, so the order of
// calls matters: combining 1 and then 2 generally differs from 2 and then 1. Lists rely on this.
std::uint64_t Combine(std::uint64_t seed, std::uint64_t value) {
    return Mix(seed ^ Mix(value));
}

// std::hash promises the same result only within one run of the program, so hashes built on it
// must not be stored or sent elsewhere.
std::uint64_t HashText(std::string_view text) {
    return std::hash<std::string_view>{}(text);
}

// One value of a field, read through reflection: the element at `index` of a repeated field, or
// the singular value when `index` is negative. Scalars become their bit pattern, strings their
// text and messages a pointer, so that equality and hashing share one reading.
struct FieldValue {
    // A given field type fills just one of the three members and the others keep their defaults,
    // which lets ValuesEqual and HashValue take bits and text together without asking for the
    // type.
    std::uint64_t bits = 0;
    std::string text;
    const Message* message = nullptr;
};

// The index must be negative for a singular field and a valid position for a repeated one, since
// reflection has separate getters for the two and treats a mismatch as a fatal usage error.
FieldValue Read(const Message& owner, const FieldDescriptor* field, int index) {
    const Reflection* reflection = owner.GetReflection();
    const bool repeated = index >= 0;
    FieldValue value;
    switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            // The cast through the unsigned 32-bit type avoids sign extension: -1 is held as
            // 0xFFFFFFFF. Zero stays 0, which IsSet relies on to recognise a default.
            value.bits =
                static_cast<std::uint32_t>(repeated ? reflection->GetRepeatedInt32(owner, field, index)
                                                    : reflection->GetInt32(owner, field));
            break;
        case FieldDescriptor::CPPTYPE_INT64:
            value.bits =
                static_cast<std::uint64_t>(repeated ? reflection->GetRepeatedInt64(owner, field, index)
                                                    : reflection->GetInt64(owner, field));
            break;
        case FieldDescriptor::CPPTYPE_UINT32:
            value.bits = repeated ? reflection->GetRepeatedUInt32(owner, field, index)
                                  : reflection->GetUInt32(owner, field);
            break;
        case FieldDescriptor::CPPTYPE_UINT64:
            value.bits = repeated ? reflection->GetRepeatedUInt64(owner, field, index)
                                  : reflection->GetUInt64(owner, field);
            break;
        case FieldDescriptor::CPPTYPE_FLOAT:
            value.bits = Bits(repeated ? reflection->GetRepeatedFloat(owner, field, index)
                                       : reflection->GetFloat(owner, field));
            break;
        case FieldDescriptor::CPPTYPE_DOUBLE:
            value.bits = Bits(repeated ? reflection->GetRepeatedDouble(owner, field, index)
                                       : reflection->GetDouble(owner, field));
            break;
        case FieldDescriptor::CPPTYPE_BOOL:
            value.bits = (repeated ? reflection->GetRepeatedBool(owner, field, index)
                                   : reflection->GetBool(owner, field))
                             ? 1
                             : 0;
            break;
        case FieldDescriptor::CPPTYPE_ENUM:
            // Reads the plain number rather than a value descriptor, so numbers that the
            // enumeration does not name are still compared and hashed.
            value.bits =
                static_cast<std::uint32_t>(repeated ? reflection->GetRepeatedEnumValue(owner, field, index)
                                                    : reflection->GetEnumValue(owner, field));
            break;
        case FieldDescriptor::CPPTYPE_STRING:
            value.text = repeated ? reflection->GetRepeatedString(owner, field, index)
                                  : reflection->GetString(owner, field);
            break;
        case FieldDescriptor::CPPTYPE_MESSAGE:
            // The pointer refers into the owner, so the FieldValue must not outlive it. For an
            // unset singular field GetMessage gives the type's default instance, not null.
            value.message = repeated ? &reflection->GetRepeatedMessage(owner, field, index)
                                     : &reflection->GetMessage(owner, field);
            break;
    }
    return value;
}

bool ValuesEqual(const FieldValue& a, const FieldValue& b) {
    // One message against one scalar is unequal; two messages go back through Equals, so nested
    // types, maps and unknown fields follow the same rules.
    if (a.message != nullptr || b.message != nullptr) {
        return a.message != nullptr && b.message != nullptr && Equals(*a.message, *b.message);
    }
    return a.bits == b.bits && a.text == b.text;
}

std::uint64_t HashValue(const FieldValue& value) {
    if (value.message != nullptr) {
        return Hash(*value.message);
    }
    // Scalars bring an empty text and strings bring zero bits, so one formula serves both and
    // takes in exactly what ValuesEqual compares.
    return Combine(value.bits, HashText(value.text));
}

// The entries of a map field by key, in key order. A key that occurs twice keeps its last entry,
// as the map itself does.
std::map<std::string, const Message*> MapEntries(const Message& owner, const FieldDescriptor* field) {
    std::map<std::string, const Message*> entries;
    const Reflection* reflection = owner.GetReflection();
    const FieldDescriptor* keyField = field->message_type()->map_key();
    for (int i = 0; i < reflection->FieldSize(owner, field); ++i) {
        const Message& entry = reflection->GetRepeatedMessage(owner, field, i);
        // A map field appears to reflection as a repeated field of entry messages, whose key and
        // value are singular fields; hence the index of -1.
        const FieldValue key = Read(entry, keyField, -1);
        // Numeric key 5 becomes "5:" and text key "abc" becomes "0:abc". The order is that of
        // text, so "10:" comes before "2:", which does no harm as both sides are sorted the same
        // way. The stored pointers refer into the owner.
        entries[std::to_string(key.bits) + ':' + key.text] = &entry;
    }
    return entries;
}

bool MapsEqual(const Message& a, const Message& b, const FieldDescriptor* field) {
    const auto entriesA = MapEntries(a, field);
    const auto entriesB = MapEntries(b, field);
    const FieldDescriptor* valueField = field->message_type()->map_value();
    // The sizes are compared first because this form of std::equal reads as many entries from the
    // second map as the first one has.
    return entriesA.size() == entriesB.size() &&
           std::equal(entriesA.begin(), entriesA.end(), entriesB.begin(), [&](const auto& x, const auto& y) {
               return x.first == y.first &&
                      ValuesEqual(Read(*x.second, valueField, -1), Read(*y.second, valueField, -1));
           });
}

bool FieldsEqual(const Message& a, const Message& b, const FieldDescriptor* field) {
    const Reflection* reflectionA = a.GetReflection();
    const Reflection* reflectionB = b.GetReflection();
    // Maps are tested before lists because is_repeated() is true for a map field as well, and a
    // list comparison would make the order of entries count.
    if (field->is_map()) {
        return MapsEqual(a, b, field);
    }
    if (field->is_repeated()) {
        const int size = reflectionA->FieldSize(a, field);
        if (size != reflectionB->FieldSize(b, field)) {
            return false;
        }
        for (int i = 0; i < size; ++i) {
            if (!ValuesEqual(Read(a, field, i), Read(b, field, i))) {
                return false;
            }
        }
        return true;
    }
    // Where the schema tracks presence, a field set to its default differs from an unset one. When
    // both are unset the values need no reading.
    if (field->has_presence()) {
        const bool present = reflectionA->HasField(a, field);
        if (present != reflectionB->HasField(b, field)) {
            return false;
        }
        if (!present) {
            return true;
        }
    }
    // Reached with both present, or for a field without presence, where an absent value reads as
    // its default and so equals an explicit default.
    return ValuesEqual(Read(a, field, -1), Read(b, field, -1));
}

// The fields of a set in a canonical order: by number, keeping the order of arrival within one
// number.
std::vector<const UnknownField*> Canonical(const UnknownFieldSet& set) {
    std::vector<const UnknownField*> fields;
    fields.reserve(static_cast<std::size_t>(set.field_count()));
    for (int i = 0; i < set.field_count(); ++i) {
        fields.push_back(&set.field(i));
    }
    // The sort must be stable: fields 2, 1, 2 become 1, 2, 2 with the two entries of number 2
    // still in order of arrival, which is the order that counts for repeated values.
    std::stable_sort(fields.begin(), fields.end(),
                     [](const UnknownField* x, const UnknownField* y) { return x->number() < y->number(); });
    return fields;
}

// Declared ahead because groups make the two functions call each other: a set compares its fields,
// and a group field holds another set.
bool UnknownSetsEqual(const UnknownFieldSet& a, const UnknownFieldSet& b);

bool UnknownFieldsEqual(const UnknownField& a, const UnknownField& b) {
    // The types must match before the switch, since each accessor below may be called only on a
    // field of its own type.
    if (a.number() != b.number() || a.type() != b.type()) {
        return false;
    }
    switch (a.type()) {
        case UnknownField::TYPE_VARINT:
            return a.varint() == b.varint();
        case UnknownField::TYPE_FIXED32:
            return a.fixed32() == b.fixed32();
        case UnknownField::TYPE_FIXED64:
            return a.fixed64() == b.fixed64();
        case UnknownField::TYPE_LENGTH_DELIMITED:
            return a.length_delimited() == b.length_delimited();
        case UnknownField::TYPE_GROUP:
            return UnknownSetsEqual(a.group(), b.group());
    }
    return false;
}

bool UnknownSetsEqual(const UnknownFieldSet& a, const UnknownFieldSet& b) {
    // Equal counts also keep the std::equal below within the second vector.
    if (a.field_count() != b.field_count()) {
        return false;
    }
    const auto fieldsA = Canonical(a);
    const auto fieldsB = Canonical(b);
    return std::equal(
        fieldsA.begin(), fieldsA.end(), fieldsB.begin(),
        [](const UnknownField* x, const UnknownField* y) { return UnknownFieldsEqual(*x, *y); });
}

std::uint64_t HashUnknownSet(const UnknownFieldSet& set) {
    std::uint64_t hash = static_cast<std::uint64_t>(set.field_count());
    for (const UnknownField* field : Canonical(set)) {
        // Packs number and type into one value, the type in the low three bits: number 5 with type
        // value 3 gives 5 * 8 + 3 = 43. The same payload under another number or type therefore
        // enters the hash differently.
        hash = Combine(hash, static_cast<std::uint64_t>(field->number()) << 3 | field->type());
        switch (field->type()) {
            case UnknownField::TYPE_VARINT:
                hash = Combine(hash, field->varint());
                break;
            case UnknownField::TYPE_FIXED32:
                hash = Combine(hash, field->fixed32());
                break;
            case UnknownField::TYPE_FIXED64:
                hash = Combine(hash, field->fixed64());
                break;
            case UnknownField::TYPE_LENGTH_DELIMITED:
                hash = Combine(hash, HashText(field->length_delimited()));
                break;
            case UnknownField::TYPE_GROUP:
                hash = Combine(hash, HashUnknownSet(field->group()));
                break;
        }
    }
    return hash;
}

std::uint64_t HashField(const Message& message, const FieldDescriptor* field) {
    const Reflection* reflection = message.GetReflection();
    if (field->is_map()) {
        // Order-free: a sum of the entries' hashes.
        const FieldDescriptor* valueField = field->message_type()->map_value();
        std::uint64_t sum = 0;
        for (const auto& [key, entry] : MapEntries(message, field)) {
            // Key and value are combined before adding, so swapping the values of two keys changes
            // the sum. The addition wraps on overflow.
            sum += Combine(HashText(key), HashValue(Read(*entry, valueField, -1)));
        }
        return sum;
    }
    if (field->is_repeated()) {
        // Starting from the size and combining in order makes both the length and the position of
        // elements count, as they do in FieldsEqual.
        std::uint64_t hash = static_cast<std::uint64_t>(reflection->FieldSize(message, field));
        for (int i = 0; i < reflection->FieldSize(message, field); ++i) {
            hash = Combine(hash, HashValue(Read(message, field, i)));
        }
        return hash;
    }
    return HashValue(Read(message, field, -1));
}

// Decides whether Hash takes the field in. It must give the same answer for any two messages that
// Equals accepts; a present but empty sub-message counts as set, as it differs from an absent one.
bool IsSet(const Message& message, const FieldDescriptor* field) {
    const Reflection* reflection = message.GetReflection();
    if (field->is_repeated()) {
        return reflection->FieldSize(message, field) > 0;
    }
    if (field->has_presence()) {
        return reflection->HasField(message, field);
    }
    // Without presence a field is left out of the hash when it holds its default; equality
    // treats the default and absence alike, so the two agree.
    const FieldValue value = Read(message, field, -1);
    // Sub-messages have presence and returned above, so bits and text cover what is left. A -0.0
    // has its sign bit set and counts as set, in line with the bitwise comparison.
    return value.bits != 0 || !value.text.empty();
}

}  // namespace

bool Equals(const Message& a, const Message& b) {
    const Descriptor* descriptor = a.GetDescriptor();
    // Compares descriptor pointers, so two types of the same name from different descriptor pools
    // count as different. The loop below needs this, as it uses one descriptor's fields on both
    // messages.
    if (descriptor != b.GetDescriptor()) {
        return false;
    }
    for (int i = 0; i < descriptor->field_count(); ++i) {
        if (!FieldsEqual(a, b, descriptor->field(i))) {
            return false;
        }
    }
    return UnknownSetsEqual(a.GetReflection()->GetUnknownFields(a), b.GetReflection()->GetUnknownFields(b));
}

std::size_t Hash(const Message& message) {
    const Descriptor* descriptor = message.GetDescriptor();
    std::uint64_t hash = HashText(descriptor->full_name());
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        if (IsSet(message, field)) {
            // The field number goes in before the value, so the same value held in another field
            // gives a different hash although unset fields are skipped.
            hash = Combine(hash, static_cast<std::uint64_t>(field->number()));
            hash = Combine(hash, HashField(message, field));
        }
    }
    // Unknown fields are compared by Equals, so they belong in the hash too; Canonical inside
    // makes the order between different numbers irrelevant here as well.
    hash = Combine(hash, HashUnknownSet(message.GetReflection()->GetUnknownFields(message)));
    return static_cast<std::size_t>(hash);
}

}  // namespace Tovak::Api
