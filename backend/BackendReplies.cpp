/*
 * Wraps a message or an error as the scripted step a route handler returns.
 */
#include "backend/BackendReplies.h"

#include <nlohmann/json.hpp>

namespace Tovak::Backend {

Net::Testing::ScriptStep Reply(const google::protobuf::Message& message) {
    return Net::Testing::ScriptStep::Answer(Net::Testing::ScriptedReply::Protobuf(message));
}

Net::Testing::ScriptStep Error(int status, int code, const std::string& title) {
    // The ordered type writes the keys as listed here, where the plain one would sort them.
    const nlohmann::ordered_json body{{"status", status}, {"title", title}, {"code", code}};
    return Net::Testing::ScriptStep::Answer(Net::Testing::ScriptedReply::Json(status, body.dump()));
}

}  // namespace Tovak::Backend
