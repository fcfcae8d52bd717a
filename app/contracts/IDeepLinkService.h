#pragma once

#include <string>

#include "platform/core/Event.h"

namespace Tovak::Application {

// The links the app was opened with or handed, applied once the session can act on them.
class IDeepLinkService {
public:
    virtual ~IDeepLinkService() = default;
    virtual Core::Event<>& ShowDeepLinkActions() = 0;
    virtual void ProcessDeepLinks() = 0;
    // Enters the show game a link asked for; false when none was asked for.
    virtual bool TryChangeLocationToGame() = 0;
    virtual void ResetFlagGoToGame() = 0;
    virtual void ActivateDeepLink(std::string link) = 0;
    virtual void SetDeepLinksProcessingActive(bool active) = 0;
};

}  // namespace Tovak::Application
