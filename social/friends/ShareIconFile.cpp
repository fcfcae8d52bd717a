// The app icon that a referral-code share attaches, written as a PNG in the player's data folder.
#include <exception>
#include <string>
#include <vector>

#include "framework/images/IImageService.h"
#include "framework/logging/Log.h"
#include "platform/core/ExceptionText.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/storage/Files.h"
#include "social/friends/FriendInviteService.h"

namespace Tovak::Application {

// Returns the path of the PNG, or an empty string when the share has to do without it: no data
// folder, no image service, no icon, or a failure while encoding or writing. The first two cases
// are silent; the others leave a warning in the log.
std::string FriendInviteService::WriteShareIcon() const {
    if (deps_.DataFolder.empty() || deps_.Images == nullptr) {
        return {};
    }
    const std::shared_ptr<Engine::Sprite> icon = deps_.Images->GetSystemIcon(Framework::SystemIcon::Icon);
    if (icon == nullptr || icon->Texture() == nullptr) {
        Framework::Log::Warn("FriendInviteService: no app icon to attach to the share");
        return {};
    }
    // Encoding, building the path and writing share one handler, so a std::exception from them
    // ends as an empty path and does not reach the caller.
    try {
        const std::vector<std::uint8_t> png = icon->Texture()->EncodeToPNG();
        const std::filesystem::path file = deps_.DataFolder / ShareIconFileName;
        Engine::Files::WriteAllBytes(file, png);
        return file.string();
    } catch (const std::exception&) {
        Framework::Log::Warn("FriendInviteService: the share's icon was not written: " +
                             Core::CurrentExceptionMessage());
        return {};
    }
}

}  // namespace Tovak::Application
