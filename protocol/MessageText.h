#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/WireEncoding.h"

namespace google::protobuf {
class Message;
}

namespace Tovak::Api {

// The message's text form, its protobuf JSON mapping on one line: members named in lower camel
// case, fields at their default left out, enumeration values by their schema names (a number
// that the enumeration does not name stays a number), 64-bit integers as strings, lists as arrays
// and maps as objects in key order. Unknown fields are not shown.
std::string ToJson(const google::protobuf::Message& message);

// Reads the protobuf JSON mapping into the message, which is cleared first: what ToJson writes, canned data
// and log lines read back. Members may be named in lower camel case or as in the schema, enumeration values
// by name or number, 64-bit integers as numbers or strings. Bad input never throws: text that is not JSON, a
// member the message does not have, or a value of the wrong kind gives a failure that names the message
// type, and leaves the message cleared.
ParseResult FromJson(std::string_view json, google::protobuf::Message& message);

// Whether no log line may show the message: the log-in request and the log-in replies, which
// carry credentials and the session token, the games-list reply, the purchase receipts sent for
// validation, which carry the store's signed purchase data and its signature, the e-mail requests, and the
// bonus code's reply, whose log line would name the code in its path.
bool IsNeverLogged(const google::protobuf::Message& message);

// What a log line shows of the message: its text form, or nothing for a message that is never
// logged.
std::optional<std::string> ToLogText(const google::protobuf::Message& message);

}  // namespace Tovak::Api
