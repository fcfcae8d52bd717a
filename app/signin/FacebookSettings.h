#pragma once

#include <string>

#include "framework/Config.h"

namespace Tovak::Application {

// The social network's identity and share addresses, from the build settings.
struct FacebookSettings {
    std::string appId = Framework::Config::FacebookAppId;
    // The messenger app's own share address; a "link" and an "app_id" parameter are added.
    std::string messengerShareUrl = Framework::Config::FacebookMessengerShareUrl;
    // The web sharer page; the link goes as its "u" parameter.
    std::string webSharerUrl = Framework::Config::FacebookWebSharerUrl;
};

}  // namespace Tovak::Application
