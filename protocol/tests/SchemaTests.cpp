/*
 * Drives generated messages through encoding, parsing, comparison, hashing and JSON by way of
 * protobuf reflection. AllMessageTypes gathers the descriptors, NewMessage turns one into an empty
 * instance, and Fill and SetValue call each other to give it predictable contents. One test works
 * on untouched messages and one on filled ones. The last test pins names, numbers and value counts
 * of enumerations, so a schema change that alters them shows up here.
 */
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "protocol/MessageEquality.h"
#include "protocol/MessageText.h"
#include "protocol/WireEncoding.h"
#include "protocol/api.pb.h"
#include "protocol/tests/Hex.h"

// Checks over every message type of the two schema files, found through their descriptors, so
// that messages added later are covered too.

namespace Tovak::Api {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::Message;
using google::protobuf::MessageFactory;
using google::protobuf::Reflection;

// Adds a type before the types nested in it, going down by recursion. Map entry types are left out
// because protobuf generates them to back map fields; Fill still reaches their keys and values
// through the map field itself.
void Collect(const Descriptor* type, std::vector<const Descriptor*>& types) {
    if (type->options().map_entry()) {
        return;
    }
    types.push_back(type);
    for (int i = 0; i < type->nested_type_count(); ++i) {
        Collect(type->nested_type(i), types);
    }
}

std::vector<const Descriptor*> AllMessageTypes() {
    std::vector<const Descriptor*> types;
    // Any one type leads to the file that declares it, so a single enumeration and a single
    // message stand for the two files. Imports are not followed: a further schema file needs its
    // own entry in this list.
    for (const FileDescriptor* file :
         {ItemId_descriptor()->file(), AuthorizationRequest::descriptor()->file()}) {
        for (int i = 0; i < file->message_type_count(); ++i) {
            Collect(file->message_type(i), types);
        }
    }
    return types;
}

// GetPrototype returns a shared default instance that the factory owns and that must not be
// changed. New makes a separate empty message on the heap, which the caller owns, hence the
// unique_ptr.
std::unique_ptr<Message> NewMessage(const Descriptor* type) {
    return std::unique_ptr<Message>(MessageFactory::generated_factory()->GetPrototype(type)->New());
}

// Sets one value of a field: the singular value, or a new element of a repeated field. `i` makes
// the values of one list differ.
void SetValue(Message& message, const FieldDescriptor* field, int i, int depth);

// Gives singular fields one value and repeated and map fields two. The depth starts at 0 for the
// outermost message and grows by one with each message field entered.
void Fill(Message& message, int depth) {
    const Descriptor* type = message.GetDescriptor();
    const Reflection* reflection = message.GetReflection();
    for (int f = 0; f < type->field_count(); ++f) {
        const FieldDescriptor* field = type->field(f);
        // A message at depth 3 gets its scalar fields but no further child messages. Without this
        // stop, a type that contains itself through ordinary fields would recurse without end. Map
        // fields report the message type too, so they are exempted by name and handled below.
        if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && depth >= 3 && !field->is_map()) {
            continue;
        }
        if (field->is_map()) {
            for (int i = 0; i < 2; ++i) {
                // Reflection shows a map as a repeated field of entry messages. Key and value are
                // singular fields of the entry, so SetValue takes its Set branch for them. Passing
                // i keeps the two keys apart, for example -7 and -8 for int32 keys; equal keys
                // would merge into one map element.
                Message* entry = reflection->AddMessage(&message, field);
                SetValue(*entry, field->message_type()->map_key(), i, depth + 1);
                SetValue(*entry, field->message_type()->map_value(), i, depth + 1);
            }
        } else {
            for (int i = 0; i < (field->is_repeated() ? 2 : 1); ++i) {
                SetValue(message, field, i, depth);
            }
        }
    }
}

// Singular numbers, bools and strings get values other than zero, false or empty, since a field at
// its default can be left out of the encoding and would then prove nothing. The repeated flag
// chooses between Add and Set because reflection rejects the wrong one for a field.
void SetValue(Message& message, const FieldDescriptor* field, int i, int depth) {
    const Reflection* reflection = message.GetReflection();
    const bool repeated = field->is_repeated();
    switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            repeated ? reflection->AddInt32(&message, field, -7 - i)
                     : reflection->SetInt32(&message, field, -7 - i);
            break;
        // The magnitude 2^40 does not fit in 32 bits, and its low 32 bits are all zero, so a
        // narrowing conversion would turn the first value into 0.
        case FieldDescriptor::CPPTYPE_INT64:
            repeated ? reflection->AddInt64(&message, field, -(1LL << 40) - i)
                     : reflection->SetInt64(&message, field, -(1LL << 40) - i);
            break;
        // 4000000000 lies above the largest signed 32-bit number, 2147483647, so treating it as
        // signed would make it negative.
        case FieldDescriptor::CPPTYPE_UINT32:
            repeated ? reflection->AddUInt32(&message, field, 4000000000U + static_cast<unsigned>(i))
                     : reflection->SetUInt32(&message, field, 4000000000U + static_cast<unsigned>(i));
            break;
        case FieldDescriptor::CPPTYPE_UINT64:
            repeated ? reflection->AddUInt64(&message, field, ~0ULL - static_cast<unsigned>(i))
                     : reflection->SetUInt64(&message, field, ~0ULL - static_cast<unsigned>(i));
            break;
        // 1.5 and 2.5 are exact in binary, as are the double values below, so comparing them for
        // equality is sound.
        case FieldDescriptor::CPPTYPE_FLOAT:
            repeated ? reflection->AddFloat(&message, field, 1.5F + static_cast<float>(i))
                     : reflection->SetFloat(&message, field, 1.5F + static_cast<float>(i));
            break;
        case FieldDescriptor::CPPTYPE_DOUBLE:
            repeated ? reflection->AddDouble(&message, field, -2.25 - i)
                     : reflection->SetDouble(&message, field, -2.25 - i);
            break;
        // A list gets true and then false, because a false element still has to be kept in a list,
        // whereas a singular false is merely the default.
        case FieldDescriptor::CPPTYPE_BOOL:
            repeated ? reflection->AddBool(&message, field, i == 0)
                     : reflection->SetBool(&message, field, true);
            break;
        case FieldDescriptor::CPPTYPE_ENUM: {
            // A named value other than 0 where the enumeration has one, else a number it does not name.
            const auto* values = field->enum_type();
            // Index 0 is passed over and the modulus wraps i over the rest: with three values the
            // list gets the second and third, with two values it gets the second twice. An
            // enumeration with one value gets 1000 or 1001, which the setters accept because they
            // take a plain integer.
            const int number = values->value_count() > 1
                                   ? values->value(1 + i % (values->value_count() - 1))->number()
                                   : 1000 + i;
            repeated ? reflection->AddEnumValue(&message, field, number)
                     : reflection->SetEnumValue(&message, field, number);
            break;
        }
        case FieldDescriptor::CPPTYPE_STRING: {
            // C3 A9 is the two-byte UTF-8 form of an accented e, so the text is valid for a string
            // field yet not plain ASCII. This case also serves bytes fields, which share the same
            // C++ type.
            const std::string text = field->name() + "-" + std::to_string(i) + "-\xC3\xA9";
            repeated ? reflection->AddString(&message, field, text)
                     : reflection->SetString(&message, field, text);
            break;
        }
        case FieldDescriptor::CPPTYPE_MESSAGE:
            // Both calls return a child still owned by the parent, so Fill writes in place. They
            // also mark the field as present, even when the child has no fields to set.
            Fill(repeated ? *reflection->AddMessage(&message, field)
                          : *reflection->MutableMessage(&message, field),
                 depth + 1);
            break;
    }
}

TEST(SchemaTests, EveryMessageAtItsDefaultsEncodesToZeroBytesAndEmptyBytesParseToIt) {
    const auto types = AllMessageTypes();
    // Guards against a descriptor walk that finds too little, since a loop over an empty list
    // would pass without checking anything.
    ASSERT_GT(types.size(), 100U);
    for (const Descriptor* type : types) {
        SCOPED_TRACE(type->full_name());
        const std::unique_ptr<Message> empty = NewMessage(type);
        EXPECT_TRUE(Encode(*empty).empty());
        const std::unique_ptr<Message> parsed = NewMessage(type);
        ASSERT_TRUE(Parse("", *parsed));
        EXPECT_TRUE(Equals(*parsed, *empty));
        EXPECT_EQ(ToJson(*empty), "{}");
    }
}

TEST(SchemaTests, EveryMessageWithEveryFieldSetRoundTrips) {
    for (const Descriptor* type : AllMessageTypes()) {
        SCOPED_TRACE(type->full_name());
        const std::unique_ptr<Message> filled = NewMessage(type);
        Fill(*filled, 0);
        const std::string bytes = Encode(*filled);
        // After Fill, only a type that declares no fields may encode to nothing.
        EXPECT_EQ(bytes.empty(), type->field_count() == 0);

        const std::unique_ptr<Message> parsed = NewMessage(type);
        // A failed ASSERT leaves the whole test, so the types after this one are not checked in
        // that run.
        ASSERT_TRUE(Parse(bytes, *parsed));
        EXPECT_TRUE(Equals(*parsed, *filled))
            << parsed->ShortDebugString() << " / " << filled->ShortDebugString();
        EXPECT_EQ(Hash(*parsed), Hash(*filled));
        // Encoding the copy again must give identical bytes. This needs a stable order of map
        // entries, which protobuf's default serialization does not promise.
        EXPECT_EQ(Testing::ToHex(Encode(*parsed)), Testing::ToHex(bytes));

        const std::string json = ToJson(*filled);
        EXPECT_EQ(json.front(), '{');
        EXPECT_EQ(json.find("textFormError"), std::string::npos) << json;
    }
}

TEST(SchemaTests, EnumerationValuesCarryTheirWireNamesAndNumbers) {
    struct Value {
        const google::protobuf::EnumDescriptor* type;
        std::string name;
        int number;
    };
    // The spelling itself is under test, so names such as DiveVoded, HeartBaloonsGift and
    // PrideRanbowGift have to match the schema letter for letter.
    const std::vector<Value> values = {
        {ItemId_descriptor(), "None", 0},
        {ItemId_descriptor(), "AutoDaubBooster24", 11},
        {ItemId_descriptor(), "DiveVoded", 25},
        {ItemId_descriptor(), "HappyThanksGivingGift", 124},
        {ItemId_descriptor(), "HeartBaloonsGift", 185},
        {ItemId_descriptor(), "PrideRanbowGift", 190},
        {ItemId_descriptor(), "DownloadableGift", 200},
        {ItemId_descriptor(), "PlayerFrameBingoClub", 1031},
        {ItemId_descriptor(), "PlayerNameplateBingoClub", 1113},
        {ItemId_descriptor(), "Frame", 1500},
        {ItemId_descriptor(), "Jackpot", 1605},
        {WebsocketNotificationTypes_descriptor(), "not_set", 0},
        {WebsocketNotificationTypes_descriptor(), "ball_call", 1},
        {WebsocketNotificationTypes_descriptor(), "round_start_time_changed_notification", 21},
        {WebsocketNotificationTypes_descriptor(), "slot_room_update_notification", 36},
        {ErrorCode_descriptor(), "no_error", 0},
        {ErrorCode_descriptor(), "stream_is_not_allowed_due_to_liveshow", 27},
        {ErrorCode_descriptor(), "gift_not_active", 36},
        {AuthorizationBlockedReason_descriptor(), "ban", 0},
        {LiveShowStatus_descriptor(), "host_changed", 3},
        {GameType_descriptor(), "game_type_speed_bingo", 1},
        {CardState_descriptor(), "bad_bingo", 2},
    };
    for (const Value& value : values) {
        SCOPED_TRACE(value.name);
        const auto* found = value.type->FindValueByName(value.name);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->number(), value.number);
    }
    // Lookup by name is exact in case and spacing: "ball_call " with its trailing space finds
    // nothing although ball_call exists. Each text is tried against both enumerations.
    for (const char* name : {"pridebanbowgift", "PRIDERANBOWGIFT", "Ball_Call", "ball_call "}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ItemId_descriptor()->FindValueByName(name), nullptr);
        EXPECT_EQ(WebsocketNotificationTypes_descriptor()->FindValueByName(name), nullptr);
    }
    // Counts are not highest numbers: ItemId has 185 values but reaches at least 1605, because its
    // numbering has gaps. Adding or removing a value means updating the count here.
    EXPECT_EQ(ItemId_descriptor()->value_count(), 185);
    EXPECT_EQ(WebsocketNotificationTypes_descriptor()->value_count(), 37);
    EXPECT_EQ(ErrorCode_descriptor()->value_count(), 37);
}

}  // namespace
}  // namespace Tovak::Api
