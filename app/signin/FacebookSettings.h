#pragma once

#include <string>

namespace Tovak::Application {

// The social network's identity and share addresses; the composition fills them from the build settings.
struct FacebookSettings {
    std::string appId;
    // The messenger app's own share address; a "link" and an "app_id" parameter are added.
    std::string messengerShareUrl = "fb-messenger://share";
    // The web sharer page; the link goes as its "u" parameter.
    std::string webSharerUrl = "https://www.facebook.com/sharer/sharer.php";
};

}  // namespace Tovak::Application
