#pragma once

#include <optional>
#include <stdexcept>

#include "platform/signin/IFacebookSdk.h"

namespace Tovak::Application {

// A failed answer of the social network's SDK; its message is the SDK's error text, or "Result is null"
// without an answer.
class FacebookErrorException : public std::runtime_error {
public:
    explicit FacebookErrorException(std::optional<SignIn::FacebookResult> result)
        : std::runtime_error(result ? result->error : "Result is null"), Result(std::move(result)) {}

    std::optional<SignIn::FacebookResult> Result;
};

}  // namespace Tovak::Application
