#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Tovak::Application {

// The games service's answer to a sign-in.
enum class SignInStatus { Success, InternalError, Canceled };

constexpr std::string_view ToString(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success:
            return "Success";
        case SignInStatus::InternalError:
            return "InternalError";
        case SignInStatus::Canceled:
            return "Canceled";
    }
    return "InternalError";
}

// A Google Play Games sign-in that did not succeed, with the service's status.
class GooglePlayGamesSignInException : public std::runtime_error {
public:
    explicit GooglePlayGamesSignInException(SignInStatus status)
        : std::runtime_error("The Google Play Games sign-in ended with " + std::string(ToString(status))),
          Status(status) {}

    SignInStatus Status;
};

}  // namespace Tovak::Application
