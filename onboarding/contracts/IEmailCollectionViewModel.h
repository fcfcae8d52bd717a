#pragma once

#include "platform/core/Event.h"

#include "platform/tasks/Task.h"

namespace Tovak::Application {

// The e-mail share prompt.
class IEmailCollectionViewModel {
public:
    virtual ~IEmailCollectionViewModel() = default;

    // Shows the prompt when its own conditions hold.
    virtual Tasks::Task<> TryShowEmailSharePopUp() = 0;
    // E-mail verification is on and the player has added no verified e-mail yet.
    virtual bool EmailCollectionActive() const = 0;
    // Raised when the player has shared an e-mail.
    virtual Core::Event<>& EmailShared() = 0;
};

}  // namespace Tovak::Application
