#pragma once

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/MessageEquality.h"
#include "protocol/MessageText.h"
#include "protocol/WireEncoding.h"
#include "protocol/tests/Hex.h"
#include "protocol/tests/MakeMessage.h"

// Table-driven checks of encodings written out by hand: bytes that decode to the expected fields
// and encode back unchanged, other accepted forms and their canonical encoding, bytes that must
// be refused, empty sub-messages that stay present, the text form, and enumeration values.

namespace Tovak::Api::Testing {

struct Golden {
    std::string name;
    std::string hex;
    Builder expected;
};

// Each encoding decodes to its message, and both that message and the decoded one encode to the
// same bytes.
inline void ExpectCanonical(const std::vector<Golden>& goldens) {
    for (const Golden& golden : goldens) {
        SCOPED_TRACE(golden.name);
        const std::string bytes = FromHex(golden.hex);
        const std::unique_ptr<google::protobuf::Message> expected = golden.expected();
        const std::unique_ptr<google::protobuf::Message> parsed(expected->New());
        ASSERT_TRUE(Parse(bytes, *parsed)) << golden.hex;
        EXPECT_TRUE(Equals(*parsed, *expected))
            << parsed->ShortDebugString() << " / " << expected->ShortDebugString();
        EXPECT_EQ(ToHex(Encode(*expected)), ToHex(bytes));
        EXPECT_EQ(ToHex(Encode(*parsed)), ToHex(bytes));
    }
}

struct NonCanonical {
    std::string name;
    std::string input;
    Builder expected;
    std::string output;
};

// Each input decodes to its message, which encodes to the canonical output.
inline void ExpectNonCanonical(const std::vector<NonCanonical>& goldens) {
    for (const NonCanonical& golden : goldens) {
        SCOPED_TRACE(golden.name);
        const std::unique_ptr<google::protobuf::Message> expected = golden.expected();
        const std::unique_ptr<google::protobuf::Message> parsed(expected->New());
        ASSERT_TRUE(Parse(FromHex(golden.input), *parsed)) << golden.input;
        EXPECT_TRUE(Equals(*parsed, *expected))
            << parsed->ShortDebugString() << " / " << expected->ShortDebugString();
        EXPECT_EQ(ToHex(Encode(*parsed)), ToHex(FromHex(golden.output)));
    }
}

struct Refused {
    std::string name;
    std::unique_ptr<google::protobuf::Message> message;
    std::string hex;
};

// Each encoding fails to decode with an error that names the message type, and leaves the
// message (filled beforehand) cleared.
inline void ExpectRefused(std::vector<Refused>& cases) {
    for (Refused& c : cases) {
        SCOPED_TRACE(c.name);
        // Fill the message first, to see that a failure clears it.
        Unknown(*c.message).AddVarint(77, 1);
        const ParseResult result = Parse(FromHex(c.hex), *c.message);
        EXPECT_FALSE(result);
        EXPECT_NE(result.Error().find(c.message->GetTypeName()), std::string::npos) << result.Error();
        const std::unique_ptr<google::protobuf::Message> cleared(c.message->New());
        EXPECT_TRUE(Equals(*c.message, *cleared));
    }
}

struct EmptyPresent {
    std::string name;
    std::unique_ptr<google::protobuf::Message> message;
    std::string hex;
    std::function<bool(const google::protobuf::Message&)> present;
};

// Each encoding holds a sub-message or choice member without fields: it decodes as present,
// encodes back to the same bytes, stays present after another round trip, and the message without
// it (zero bytes) neither has it nor equals it.
inline void ExpectPresentWhenEmpty(std::vector<EmptyPresent>& cases) {
    for (EmptyPresent& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Parse(FromHex(c.hex), *c.message));
        EXPECT_TRUE(c.present(*c.message));
        EXPECT_EQ(ToHex(Encode(*c.message)), c.hex);
        const std::unique_ptr<google::protobuf::Message> again(c.message->New());
        ASSERT_TRUE(Parse(Encode(*c.message), *again));
        EXPECT_TRUE(c.present(*again));
        EXPECT_EQ(ToHex(Encode(*again)), c.hex);

        const std::unique_ptr<google::protobuf::Message> absent(c.message->New());
        ASSERT_TRUE(Parse("", *absent));
        EXPECT_FALSE(c.present(*absent));
        EXPECT_FALSE(Equals(*c.message, *absent));
        EXPECT_TRUE(Encode(*absent).empty());
    }
}

struct JsonText {
    std::string name;
    std::unique_ptr<google::protobuf::Message> message;
    std::string json;
};

// Each message's text form is the given JSON.
inline void ExpectJsonText(const std::vector<JsonText>& cases) {
    for (const JsonText& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToJson(*c.message), c.json);
    }
}

struct Enumeration {
    const google::protobuf::EnumDescriptor* type;
    std::vector<std::string> names;  // The name of number i at index i.
};

// Each enumeration of the shared schema file has exactly these values, numbered from 0 in the
// order they are declared.
inline void ExpectEnumerationValues(const std::vector<Enumeration>& enumerations) {
    for (const Enumeration& enumeration : enumerations) {
        SCOPED_TRACE(enumeration.type->name());
        EXPECT_EQ(enumeration.type->file()->name(), "common.proto");
        ASSERT_EQ(enumeration.type->value_count(), static_cast<int>(enumeration.names.size()));
        for (int number = 0; number < enumeration.type->value_count(); ++number) {
            const std::string& name = enumeration.names[static_cast<std::size_t>(number)];
            EXPECT_EQ(enumeration.type->value(number)->name(), name);
            EXPECT_EQ(enumeration.type->value(number)->number(), number);
            const auto* value = enumeration.type->FindValueByNumber(number);
            ASSERT_NE(value, nullptr) << number;
            EXPECT_EQ(value->name(), name);
        }
    }
}

}  // namespace Tovak::Api::Testing
