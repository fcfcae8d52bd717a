#pragma once

#include "platform/tasks/Task.h"

namespace Tovak::Application {

// The e-mail share prompt.
class IEmailCollectionViewModel {
public:
    virtual ~IEmailCollectionViewModel() = default;

    // Shows the prompt when its own conditions hold.
    virtual Tasks::Task<> TryShowEmailSharePopUp() = 0;
};

}  // namespace Tovak::Application
