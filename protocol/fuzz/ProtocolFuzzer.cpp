// Decodes arbitrary bytes as each top-level message type of the schema: the first two bytes of an
// input pick the type, the rest is decoded as it. Whatever decodes must encode, decode again to an
// equal message with the same hash and the same bytes, and print as JSON. Bad input must only
// ever fail the decode.

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "protocol/MessageEquality.h"
#include "protocol/MessageText.h"
#include "protocol/WireEncoding.h"
#include "protocol/api.pb.h"

namespace {

using google::protobuf::Message;

std::vector<const Message*> Prototypes() {
    std::vector<const Message*> prototypes;
    for (const auto* file :
         {Tovak::Api::ItemId_descriptor()->file(), Tovak::Api::AuthorizationRequest::descriptor()->file()}) {
        for (int i = 0; i < file->message_type_count(); ++i) {
            prototypes.push_back(
                google::protobuf::MessageFactory::generated_factory()->GetPrototype(file->message_type(i)));
        }
    }
    return prototypes;
}

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The library reports invalid UTF-8 on its own log; the decode failure is what counts here.
    google::protobuf::SetLogHandler(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<const Message*> prototypes = Prototypes();
    if (size < 2) {
        return 0;
    }
    const Message* prototype = prototypes[(std::size_t{data[0]} << 8 | data[1]) % prototypes.size()];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);

    const std::unique_ptr<Message> message(prototype->New());
    if (!Tovak::Api::Parse(bytes, *message)) {
        Check(Tovak::Api::Equals(*message, *prototype));
        return 0;
    }
    const std::string encoded = Tovak::Api::Encode(*message);
    const std::unique_ptr<Message> again(prototype->New());
    Check(static_cast<bool>(Tovak::Api::Parse(encoded, *again)));
    Check(Tovak::Api::Equals(*message, *again));
    Check(Tovak::Api::Hash(*message) == Tovak::Api::Hash(*again));
    Check(Tovak::Api::Encode(*again) == encoded);
    Check(!Tovak::Api::ToJson(*message).empty());
    return 0;
}
