#pragma once

#include <string>

namespace google::protobuf {
class Message;
}  // namespace google::protobuf

namespace Tovak::Api {

// What a log line shows of a wire message logged as an object: its text form, or nothing at all for a
// message that carries credentials or tokens. Found by argument-dependent lookup when a message is given
// to Log, so that no log line shows more of a message than this.
std::string LogText(const google::protobuf::Message& message);

}  // namespace Tovak::Api
