#pragma once

#include <string>

namespace google::protobuf {
class Message;
}  // namespace google::protobuf

namespace Tovak::Net {

// What a log line of the server connection shows of a wire message: its text form with every video-channel
// token ("agora_token"), referral code ("ref_code") and invite link ("player_referral_link"), at any depth,
// the reported invite link and the bonus code replaced by "***"; empty for a message that is never logged.
std::string RedactedLogText(const google::protobuf::Message& message);

}  // namespace Tovak::Net
