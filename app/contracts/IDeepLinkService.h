#pragma once

#include <string>

#include "platform/core/Event.h"

namespace Tovak::Application {

// The app's own deep links ("vandrel://<link id>?<location>"): each link id is reported to the server and
// its answer applied; the location sends the player to the lobby or into the first show game. Main thread
// only.
class IDeepLinkService {
public:
    virtual ~IDeepLinkService() = default;
    // The server's answers of a batch have been applied.
    virtual Core::Event<>& ShowDeepLinkActions() = 0;
    // Applies the kept location, reports the queued link ids and applies the answers.
    virtual void ProcessDeepLinks() = 0;
    // When a link asked for the show game and it has not been entered yet: enters it and returns true.
    virtual bool TryChangeLocationToGame() = 0;
    virtual void ResetFlagGoToGame() = 0;
    // A link that another service was given (a tapped push notification).
    virtual void ActivateDeepLink(std::string link) = 0;
    // Off while the app is paused: links are queued until the next ProcessDeepLinks.
    virtual void SetDeepLinksProcessingActive(bool active) = 0;
};

}  // namespace Tovak::Application
