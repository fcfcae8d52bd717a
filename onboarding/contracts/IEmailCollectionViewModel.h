#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/tasks/Task.h"

namespace Tovak::Application {

// The e-mail prompt: when it is offered, and the address and its code sent to the server.
class IEmailCollectionViewModel {
public:
    virtual ~IEmailCollectionViewModel() = default;

    // E-mail verification is on and the player has added no verified e-mail yet.
    virtual bool EmailCollectionActive() const = 0;
    // Raised when the player's address has been verified.
    virtual Core::Event<>& EmailShared() = 0;
    // Shows the prompt when its own conditions hold.
    virtual Tasks::Task<> TryShowEmailSharePopUp() = 0;
    // Asks the server to send a code to the address; fails as the request does.
    virtual Tasks::Task<> ShareEmail(std::string email) = 0;
    // Verifies the address with the code; fails as the request does, before anything changes.
    virtual Tasks::Task<> SendConfirmationCode(std::string email, int code) = 0;
};

}  // namespace Tovak::Application
