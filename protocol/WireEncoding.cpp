/*
 * Turns messages into bytes and back, with a different failure style for each direction: encoding
 * throws, while parsing returns a result that the caller has to look at.
 */
#include "protocol/WireEncoding.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/message.h>

#include <climits>
#include <stdexcept>

namespace Tovak::Api {

std::string Encode(const google::protobuf::Message& message) {
    std::string bytes;
    bool written = false;
    {
        // The coded stream is declared last so that it is destroyed first and hands its unused
        // buffer back to the string stream. The string has its final length only after this block,
        // which is why it is used only below.
        google::protobuf::io::StringOutputStream stream(&bytes);
        google::protobuf::io::CodedOutputStream coded(&stream);
        // Without this, map entries could come out in a different order for equal messages.
        coded.SetSerializationDeterministic(true);
        written = message.SerializeToCodedStream(&coded);
    }
    if (!written) {
        // Only a message larger than 2 GiB cannot be written; no message of the protocol comes near.
        throw std::length_error("Cannot encode " + message.GetTypeName() + ": the message is too large");
    }
    return bytes;
}

ParseResult Parse(std::string_view bytes, google::protobuf::Message& message) {
    // Done up front because the size check below returns before the parser has touched the
    // message.
    message.Clear();
    // The parser takes its length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return ParseResult::Failure("Cannot parse " + message.GetTypeName() + ": " +
                                    std::to_string(bytes.size()) + " bytes are too many");
    }
    if (!message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        // A failed parse can leave the fields read so far in the message; clearing drops them.
        message.Clear();
        return ParseResult::Failure("Cannot parse " + message.GetTypeName() + ": " +
                                    std::to_string(bytes.size()) + " bytes are no valid encoding of it");
    }
    return ParseResult::Success();
}

}  // namespace Tovak::Api
