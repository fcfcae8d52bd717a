#pragma once

#include <stdexcept>
#include <string>

namespace Tovak::Application {

// An error the video SDK reported: its code, and the message "Agora Error: code={0}, message={1}" with the
// code and the SDK's own text.
class AgoraErrorException : public std::runtime_error {
public:
    AgoraErrorException(int code, const std::string& message)
        : std::runtime_error("Agora Error: code=" + std::to_string(code) + ", message=" + message),
          code_(code) {}

    int Code() const { return code_; }

private:
    int code_;
};

}  // namespace Tovak::Application
