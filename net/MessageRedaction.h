#pragma once

#include <string>

namespace google::protobuf {
class Message;
}  // namespace google::protobuf

namespace Tovak::Net {

// What a log line of the server connection shows of a wire message: its text form with every video-channel
// token ("agora_token", at any depth) replaced by "***"; empty for a message that is never logged.
std::string RedactedLogText(const google::protobuf::Message& message);

}  // namespace Tovak::Net
