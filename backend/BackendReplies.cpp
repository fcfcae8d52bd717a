#include "backend/BackendReplies.h"

#include <nlohmann/json.hpp>

namespace Tovak::Backend {

Net::Testing::ScriptStep Reply(const google::protobuf::Message& message) {
    return Net::Testing::ScriptStep::Answer(Net::Testing::ScriptedReply::Protobuf(message));
}

std::string ErrorBody(int status, int code, const std::string& title) {
    return nlohmann::ordered_json{{"status", status}, {"title", title}, {"code", code}}.dump();
}

Net::Testing::ScriptStep Error(int status, int code, const std::string& title) {
    return Net::Testing::ScriptStep::Answer(
        Net::Testing::ScriptedReply::Json(status, ErrorBody(status, code, title)));
}

}  // namespace Tovak::Backend
