#pragma once

#include <stdexcept>

namespace Tovak::Application {

// The room-code pop-up closed without a matching code.
class InvalidLobbyTokenException : public std::runtime_error {
public:
    InvalidLobbyTokenException() : std::runtime_error("Invalid lobby token") {}
};

}  // namespace Tovak::Application
