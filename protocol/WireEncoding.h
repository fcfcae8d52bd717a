#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace google::protobuf {
class Message;
}

namespace Tovak::Api {

// The outcome of parsing: success, or the reason why the bytes are not an encoding of the
// expected message type.
class [[nodiscard]] ParseResult {
public:
    static ParseResult Success() { return ParseResult(true, {}); }
    static ParseResult Failure(std::string error) { return ParseResult(false, std::move(error)); }

    bool Ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    // Empty on success.
    const std::string& Error() const { return error_; }

private:
    ParseResult(bool ok, std::string error) : ok_(ok), error_(std::move(error)) {}

    bool ok_;
    std::string error_;
};

// The message's binary encoding. Map entries are written in key order, so equal messages encode
// to equal bytes; retained unknown fields follow the known ones.
std::string Encode(const google::protobuf::Message& message);

// Parses bytes into the message, which is cleared first. Bad input never throws: a truncated,
// malformed or too deeply nested encoding (or a string field that is not UTF-8) gives a failure
// that names the message type, and leaves the message cleared. Empty bytes are the message with
// every field at its default. Unknown fields and enumeration numbers are kept.
ParseResult Parse(std::string_view bytes, google::protobuf::Message& message);

}  // namespace Tovak::Api
