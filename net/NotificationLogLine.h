#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}  // namespace google::protobuf

namespace Tovak::Net {

// A log line of a room notification: a fixed prefix and the message's redacted text form. The text is built
// only when a logger at an enabled level renders it, so a frame costs no text when its level is off.
struct NotificationLogLine {
    std::string_view prefix;
    std::shared_ptr<const google::protobuf::Message> message;
};

std::string LogText(const NotificationLogLine& line);

}  // namespace Tovak::Net
