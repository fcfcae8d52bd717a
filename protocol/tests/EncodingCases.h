#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "protocol/MessageEquality.h"
#include "protocol/WireEncoding.h"
#include "protocol/tests/Hex.h"

// Table-driven checks of encodings written out by hand: bytes that decode to the expected fields
// and encode back unchanged, other accepted forms and their canonical encoding, and bytes that
// must be refused.

namespace Tovak::Api::Testing {

using Builder = std::function<std::unique_ptr<google::protobuf::Message>()>;

// A builder of a message of type T, filled by the given function.
template <class T, class Fill>
Builder Build(Fill fill) {
    return [fill] {
        auto message = std::make_unique<T>();
        fill(*message);
        return message;
    };
}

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
        c.message->GetReflection()->MutableUnknownFields(c.message.get())->AddVarint(77, 1);
        const ParseResult result = Parse(FromHex(c.hex), *c.message);
        EXPECT_FALSE(result);
        EXPECT_NE(result.Error().find(c.message->GetTypeName()), std::string::npos) << result.Error();
        const std::unique_ptr<google::protobuf::Message> cleared(c.message->New());
        EXPECT_TRUE(Equals(*c.message, *cleared));
    }
}

}  // namespace Tovak::Api::Testing
