#pragma once

#include <string>

#include "net/testing/LoopbackHttpsServer.h"

namespace google::protobuf {
class Message;
}  // namespace google::protobuf

namespace Tovak::Backend {

// 200 with the message as "application/protobuf".
Net::Testing::ScriptStep Reply(const google::protobuf::Message& message);
// The status with the server's JSON error body: status, title and code.
Net::Testing::ScriptStep Error(int status, int code, const std::string& title);

}  // namespace Tovak::Backend
