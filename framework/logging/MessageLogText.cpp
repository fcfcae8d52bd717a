/*
 * Turns a wire message into its log text, empty when ToLogText gives no value.
 */
#include "framework/logging/MessageLogText.h"

#include "protocol/MessageText.h"

namespace Tovak::Api {

std::string LogText(const google::protobuf::Message& message) {
    return ToLogText(message).value_or("");
}

}  // namespace Tovak::Api
